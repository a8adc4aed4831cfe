// An egg that bursts into shell crumbs ("EggParticles") when it is knocked hard,
// faster than 3 units a second, for as long as it is still an egg.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class OnCollision final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "OnCollision";
    const char* TypeName() const override { return kTypeName; }
    void OnCollisionEnter(const Collision& collision) override;

    static constexpr float kHardKnock = 3.0f;
};

// Copies the particle effect "EggParticles" at the object's position and rotation.
void BurstEggParticles(SceneObject& at);

}  // namespace ff
