// A hand placed in a scene that waves on its own from the moment it starts, once
// per frame; its scheduled stop lets it swing on until it passes within about
// 0.57 degrees of upright, then tweens it upright and halts.
#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/gtc/quaternion.hpp>

namespace ff {

class HandWaving final : public Behaviour {
  public:
    HandWaving();
    static constexpr const char* kTypeName = "HandWaving";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void StopWaving();

    bool waveHand = true;  // false asks the swing to end near upright
    bool halt = false;     // true makes each frame's step do nothing

  private:
    float angle = 20.0f;
    float speed = 4.5f;
    glm::quat qStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat qEnd{1.0f, 0.0f, 0.0f, 0.0f};
    float startTime = 0.0f;
};

}  // namespace ff
