/*
 * Awake switches the frame animations off, then Start sets an upward velocity if there is a body.
 */
#include "play/Rocket.h"

#include "platform/scene/ParticleSystem.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SceneObject.h"

namespace ff {

namespace {

constexpr float kClimbSpeed = 1.5f * 2.0f;

}  // namespace

void SwitchAnimations(SceneObject& object, bool on) {
    for (auto* animation : object.GetInSubtree<FrameAnimation>()) {
        // Restarts only when going from off to on, so a running animation keeps its place.
        if (on && !animation->enabled) animation->Restart();
        animation->enabled = on;
    }
}

void Rocket::Awake() {
    SwitchAnimations(Object(), false);
}

void Rocket::Start() {
    if (auto* body = Object().Get<Rigidbody2D>()) body->SetVelocity({0.0f, kClimbSpeed});
}

}  // namespace ff
