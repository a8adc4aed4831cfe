/*
 * Leaves the crumbs as an object apart, so the egg itself goes on unchanged.
 */
#include "play/OnCollision.h"

#include <glm/glm.hpp>

#include "platform/scene/Collider2D.h"
#include "platform/scene/Runtime.h"

namespace ff {

void BurstEggParticles(SceneObject& at) {
    ObjectRef burst = at.World().Instantiate("EggParticles");
    if (!burst) return;
    burst->SetPosition(at.Position());
    burst->SetRotation(at.Rotation());
}

void OnCollision::OnCollisionEnter(const Collision& collision) {
    if (glm::length(collision.relativeVelocity) <= kHardKnock) return;
    // Hatching renames the egg after its picture, which normally ends the bursting.
    if (Object().Name().rfind("Egg", 0) != 0) return;
    BurstEggParticles(Object());
}

}  // namespace ff
