/*
 * Runs each motion as a named routine steered by two shared flags. The looping starts clear halt
 * and set wave before starting their routine, and StopAnimate reverses both. The loops poll the
 * flags, so a stop takes effect when a routine next wakes, and one stop reaches every loop that is
 * running.
 */
#include "behaviours/Animations.h"

#include <cmath>

#include "behaviours/Pendulum.h"
#include "behaviours/SquashJump.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

TweenArgs Over(float seconds) {
    TweenArgs args;
    args.time = seconds;
    return args;
}

}  // namespace

Animations::Animations() {
    DefineOperation("StartJumpAnimation", [this] { StartJumpAnimation(); });
    DefineOperation("StartZoomInZoomOut", [this] { StartZoomInZoomOut(); });
    DefineOperation("StartWaveAnimation", [this] { StartWaveAnimation(); });
    DefineOperation("OneJump", [this] { OneJump(); });
    DefineOperation("StopAfterTime", [this](float t) { StopAfterTime(t); });
    DefineOperation("StopAnimate", [this] { StopAnimate(); });
}

void Animations::Fields(FieldBinder& binder) {
    binder.Bind("halt", halt);
    binder.Bind("wave", wave);
}

void Animations::StartJumpAnimation() {
    halt = false;
    wave = true;
    StartRoutine("Jump", SquashJump(Scheduling(), Object(), halt, Initialpos, InitialScale));
}

void Animations::StartZoomInZoomOut() {
    halt = false;
    wave = true;
    StartRoutine("ZoomInZoomOut", ZoomInZoomOut());
}

void Animations::StartWaveAnimation() {
    halt = false;
    wave = true;
    StartRoutine("Wave", Wave());
}

void Animations::OneJump() {
    StartRoutine("OneJumpRoutine", OneJumpRoutine());
}

void Animations::StopAfterTime(float t) {
    // The string must match the name registered in the constructor.
    Invoke("StopAnimate", t);
}

void Animations::StopAnimate() {
    halt = true;
    wave = false;
}

Routine Animations::ZoomInZoomOut() {
    TweenSystem& tweens = Tweens();
    ObjectRef self = Object().shared_from_this();
    // The scale found here is the one the pulse returns to, so starting it on an object already
    // enlarged makes that size the new base; from 1 the peak is 1.75.
    InitialScale = Object().LocalScale();
    ZoomScale = InitialScale * ZoomFactor;
    bool growing = true;
    for (;;) {
        // Checked once per half-second step, so a stop can wait up to 0.5 s before the 0.3 s
        // return begins.
        if (halt) {
            tweens.ScaleTo(self, InitialScale, Over(0.3f));
            co_return;
        }
        // Each 2-s tween is replaced by the next after 0.5 s, before it finishes.
        tweens.ScaleTo(self, growing ? ZoomScale : InitialScale, Over(2.0f));
        growing = !growing;
        co_await WaitForSeconds{0.5};
    }
}

Routine Animations::Wave() {
    SwingEnds ends = SwingEnds::ForAngle(angle);
    qStart = ends.qStart;
    qEnd = ends.qEnd;
    for (;;) {
        if (halt) co_return;
        if (wave) {
            const double now = Time();
            // Maps the sine from -1..1 to 0..1: a sine of 0 gives 0.5, midway between the ends. At
            // speed 4.5 a full sway takes about 1.4 s.
            const float t = static_cast<float>((std::sin(now * speed) + 1.0) / 2.0);
            Object().SetRotation(NormalisedLerp(qStart, qEnd, t));
        } else {
            // Reached when wave is cleared while halt is still false; setting halt ends the
            // routine on its next pass.
            Object().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            halt = true;
        }
        co_await EndOfFrame{};
    }
}

Routine Animations::OneJumpRoutine() {
    TweenSystem& tweens = Tweens();
    ObjectRef self = Object().shared_from_this();
    // Read before the waits, so the hop lands where the object stood when the routine began.
    const glm::vec3 p = Object().Position();
    // One frame: to the end of this one, then to the next frame's routine pass.
    co_await EndOfFrame{};
    co_await WaitForSeconds{0.0};
    tweens.MoveTo(self, p + glm::vec3(0.0f, 1.0f, 0.0f), Over(0.2f));
    co_await WaitForSeconds{0.15};
    // Replaces the rise before it ends, so the hop turns back after 0.15 s.
    tweens.MoveTo(self, p, Over(0.2f));
}

}  // namespace ff
