// The general motions a scene controller starts and stops on a family member: a
// squash-and-stretch jump, a pulse, a sway and a single hop. A stop sets halt, and
// each running motion restores the object at its own next step.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Behaviour.h"

namespace ff {

class Animations final : public Behaviour {
  public:
    Animations();
    static constexpr const char* kTypeName = "Animations";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;

    void StartJumpAnimation();
    void StartZoomInZoomOut();
    void StartWaveAnimation();
    // A single hop of one unit; it ignores halt and wave.
    void OneJump();
    void StopAfterTime(float t);
    void StopAnimate();

    bool halt = true;   // true makes the running motion stop and restore the object
    bool wave = false;  // false makes the sway end upright

  private:
    Routine ZoomInZoomOut();
    Routine Wave();
    Routine OneJumpRoutine();

    glm::vec3 Initialpos{0.0f};
    glm::vec3 InitialScale{1.0f};
    glm::vec3 ZoomScale{1.0f};
    float ZoomFactor = 1.75f;
    float angle = 20.0f;
    float speed = 4.5f;
    glm::quat qStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat qEnd{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ff
