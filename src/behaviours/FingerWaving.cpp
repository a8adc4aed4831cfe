/*
 * Swings the object on the fixed step while both flags allow it, then hands it to a tween that
 * sets it upright. StartWaving schedules its own stop and sets the flags; the stop only clears
 * waveFinger, and the next step does the rest.
 */
#include "behaviours/FingerWaving.h"

#include "behaviours/Pendulum.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Tween.h"

namespace ff {

FingerWaving::FingerWaving() {
    DefineOperation("StartWaving", [this] { StartWaving(); });
    DefineOperation("StopWavingAfter", [this](float t) { StopWavingAfter(t); });
    DefineOperation("StopWaving", [this] { StopWaving(); });
}

void FingerWaving::Fields(FieldBinder& binder) {
    binder.Bind("waveFinger", waveFinger);
    binder.Bind("halt", halt);
    binder.Bind("FingerWaveTime", FingerWaveTime);
}

void FingerWaving::Start() {
    SwingEnds ends = SwingEnds::ForAngle(angle);
    qStart = ends.qStart;
    qEnd = ends.qEnd;
}

void FingerWaving::FixedUpdate() {
    if (halt) return;
    const double now = Time();
    // Taking the time on the first active step starts the sine at 0, so each wave begins upright.
    if (setTime) {
        startTime = static_cast<float>(now);
        setTime = false;
    }
    if (waveFinger) {
        Object().SetRotation(SwingRotation({qStart, qEnd}, startTime, now, speed));
        return;
    }
    // Halting here lets the tween start once, instead of again on each step.
    ReturnUpright(Tweens(), Object());
    halt = true;
    setTime = true;
}

void FingerWaving::StartWaving() {
    Invoke("StopWaving", FingerWaveTime);
    waveFinger = true;
    halt = false;
}

void FingerWaving::StopWavingAfter(float t) {
    Invoke("StopWaving", t);
}

void FingerWaving::StopWaving() {
    waveFinger = false;
}

}  // namespace ff
