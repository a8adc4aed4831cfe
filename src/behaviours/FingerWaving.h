// A single finger character's wave, stepped on the fixed 50 Hz step: it swings
// while waveFinger is set and halt is clear, and tweens upright at once when
// waveFinger is cleared, ready to swing from upright at the next start.
#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/gtc/quaternion.hpp>

namespace ff {

class FingerWaving final : public Behaviour {
  public:
    FingerWaving();
    static constexpr const char* kTypeName = "FingerWaving";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void FixedUpdate() override;

    // Waves for FingerWaveTime seconds.
    void StartWaving();
    void StopWavingAfter(float t);
    void StopWaving();

    bool waveFinger = true;       // false ends the swing at the next step
    bool halt = true;             // true makes each step do nothing
    float FingerWaveTime = 3.5f;  // how long StartWaving lets the finger wave

  private:
    float angle = 20.0f;
    float speed = 4.5f;
    glm::quat qStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat qEnd{1.0f, 0.0f, 0.0f, 0.0f};
    bool setTime = true;  // the next active step takes startTime
    float startTime = 0.0f;
};

}  // namespace ff
