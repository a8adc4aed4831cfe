/*
 * Sends an object's scale back and forth with a routine of tweens until a delayed call ends it.
 * Start launches both the routine and the delay.
 */
#include "behaviours/ZoomInOut.h"

#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

// How much of its swing a pulse keeps in calm motion.
constexpr float kCalmSwing = 0.25f;

}  // namespace

ZoomInOut::ZoomInOut() {
    DefineOperation("StopAnimation", [this] { StopAnimation(); });
}

void ZoomInOut::Fields(FieldBinder& binder) {
    binder.Bind("stopTime", stopTime);
}

void ZoomInOut::Start() {
    StartRoutine("StartMoving", StartMoving());
    Invoke("StopAnimation", stopTime);
}

void ZoomInOut::StopAnimation() {
    // The routine ends first, so it starts no further pulse over the settling tween.
    StopRoutine("StartMoving");
    TweenArgs settle;
    settle.time = 0.7f;
    Tweens().ScaleTo(Object().Ref(), InitialScale, settle);
}

Routine ZoomInOut::StartMoving() {
    TweenSystem& tweens = Tweens();
    ObjectRef self = Object().Ref();
    TweenArgs pulse;
    pulse.time = 2.0f;
    i = 0;
    while (move) {
        if (i == 0) {
            // Read again for each growth, so a changed setting counts from the next one. Calm
            // pulses aim for 1.66 + 0.54 * 0.25 = 1.795 instead of 2.2.
            const bool calm = GetRuntime().CalmMotion();
            tweens.ScaleTo(
                self, calm ? InitialScale + (ZoomScale - InitialScale) * kCalmSwing : ZoomScale,
                pulse);
            i = 1;
        } else {
            tweens.ScaleTo(self, InitialScale, pulse);
            i = 0;
        }
        co_await WaitForSeconds{0.5};
    }
}

}  // namespace ff
