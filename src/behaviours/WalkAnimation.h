// Makes a walking object bob, lean and drift to the right every frame. The drift
// and the bob are per frame, so both depend on the frame rate.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Behaviour.h"

namespace ff {

class WalkAnimation final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "WalkAnimation";
    const char* TypeName() const override { return kTypeName; }
    void Start() override;
    void Update() override;

  private:
    float translation = 0.0f;  // this frame's vertical factor
    float rotation = 0.0f;     // this frame's lean parameter
    float maxHeight = 0.3f;
    float walkScale = 0.1f;
    float speed = 5.6f;
    float maxRoll = 2.0f;
    float angle = 15.0f;
    glm::quat qStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat qEnd{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ff
