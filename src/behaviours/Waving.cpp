/*
 * Rocks an object between two rotations taken from its angle, sampled from the time since the wave
 * began. The operations set the shared flags wave and halt, and the routine reads them at each
 * step to swing on, return upright or end.
 */
#include "behaviours/Waving.h"

#include <cmath>

#include "platform/scene/FieldBinder.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

constexpr double kStep = 0.02;
// |z| of a view-axis rotation within about 5.7 degrees of upright.
constexpr float kNearUpright = 0.05f;

}  // namespace

Waving::Waving() {
    DefineOperation("StartWave", [this] { StartWave(); });
    DefineOperation("StopWavingAfter", [this](float i) { StopWavingAfter(i); });
    DefineOperation("StopWaving", [this] { StopWaving(); });
}

void Waving::Fields(FieldBinder& binder) {
    binder.Bind("angle", angle);
    binder.Bind("speed", speed);
    binder.Bind("wave", wave);
    binder.Bind("halt", halt);
}

void Waving::Start() {
    ComputeSwingEnds();
}

void Waving::ComputeSwingEnds() {
    SwingEnds ends = SwingEnds::ForAngle(angle);
    qStart = ends.qStart;
    qEnd = ends.qEnd;
}

void Waving::StartWave() {
    // Recomputed on each start, so a changed angle shows in the next wave.
    ComputeSwingEnds();
    wave = true;
    halt = false;
    StartRoutine("Wave", Wave());
}

void Waving::StopWavingAfter(float i) {
    Invoke("StopWaving", i);
}

void Waving::StopWaving() {
    wave = false;
}

Routine Waving::Wave() {
    const double startTime = Time();
    for (;;) {
        if (halt) co_return;
        if (!wave && std::abs(Object().Rotation().z) <= kNearUpright) {
            ReturnUpright(Tweens(), Object());
            // wave goes back to its starting value, and halt ends the routine on its next pass,
            // 0.02 s later, so it writes no more swing rotations over the upright tween.
            wave = true;
            halt = true;
            co_await WaitForSeconds{kStep};
            continue;
        }
        Object().SetRotation(SwingRotation({qStart, qEnd}, startTime, Time(), speed));
        co_await WaitForSeconds{kStep};
    }
}

}  // namespace ff
