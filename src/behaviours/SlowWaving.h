// The big hand's slow sway in the rhyme scenes, stepped on the fixed 50 Hz step.
// A caller sets wave and clears halt, then schedules the stop; the first active
// step stops the hand's other tweens, and a cleared wave tweens it upright.
#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/gtc/quaternion.hpp>

namespace ff {

class SlowWaving final : public Behaviour {
  public:
    SlowWaving();
    static constexpr const char* kTypeName = "SlowWaving";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void FixedUpdate() override;

    void StopWavingAfter(float i);
    void StopWaving();

    bool wave = false;  // false ends the swing at the next step
    bool halt = true;   // true makes each step do nothing

  private:
    float angle = 10.0f;
    float speed = 2.5f;
    glm::quat qStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat qEnd{1.0f, 0.0f, 0.0f, 0.0f};
    bool setTime = true;  // the next active step takes startTime and stops the tweens
    float startTime = 0.0f;
};

}  // namespace ff
