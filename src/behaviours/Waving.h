// A pendulum wave driven by scene controllers: StartWave rocks the object on a
// routine stepping every 0.02 s; a stop lets it swing on until it passes near
// upright, then tweens it upright and ends the routine.
#pragma once

#include "behaviours/Pendulum.h"
#include "platform/scene/Behaviour.h"

namespace ff {

class Waving final : public Behaviour {
  public:
    Waving();
    static constexpr const char* kTypeName = "Waving";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    // Takes the swing's ends from the current angle and starts another routine;
    // one already running goes on too.
    void StartWave();
    void StopWavingAfter(float i);
    void StopWaving();

    float angle = 20.0f;  // half the swing, degrees
    float speed = 4.5f;   // radians per second
    bool wave = true;     // false asks the swing to end near upright
    bool halt = false;    // true ends the routine at its next step

  private:
    void ComputeSwingEnds();
    Routine Wave();

    glm::quat qStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat qEnd{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ff
