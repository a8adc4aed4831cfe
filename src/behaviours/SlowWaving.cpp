/*
 * Sways the object on the fixed step from the moment halt is cleared until wave is cleared, then
 * tweens it upright and halts. At speed 2.5 a full sway there and back takes about 2.5 s.
 */
#include "behaviours/SlowWaving.h"

#include "behaviours/Pendulum.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Tween.h"

namespace ff {

SlowWaving::SlowWaving() {
    DefineOperation("StopWavingAfter", [this](float i) { StopWavingAfter(i); });
    DefineOperation("StopWaving", [this] { StopWaving(); });
}

void SlowWaving::Fields(FieldBinder& binder) {
    binder.Bind("wave", wave);
    binder.Bind("halt", halt);
}

void SlowWaving::Start() {
    SwingEnds ends = SwingEnds::ForAngle(angle);
    qStart = ends.qStart;
    qEnd = ends.qEnd;
    startTime = static_cast<float>(Time());
}

void SlowWaving::FixedUpdate() {
    if (halt) return;
    const double now = Time();
    // Runs once per sway. The tweens it stops include an upright turn still running from the sway
    // before.
    if (setTime) {
        startTime = static_cast<float>(now);
        setTime = false;
        // A zoom or move still running on the hand would fight the sway.
        Tweens().Stop(Object());
    }
    if (wave) {
        Object().SetRotation(SwingRotation({qStart, qEnd}, startTime, now, speed));
        return;
    }
    // Setting both flags makes this branch run once and readies the next sway to take a new start
    // time.
    ReturnUpright(Tweens(), Object());
    halt = true;
    setTime = true;
}

void SlowWaving::StopWavingAfter(float i) {
    Invoke("StopWaving", i);
}

void SlowWaving::StopWaving() {
    wave = false;
}

}  // namespace ff
