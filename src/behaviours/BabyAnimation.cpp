/*
 * Runs the SquashJump motion on its object as a routine: StartAnimation clears halt and starts it,
 * and StopAnimate, called directly or after a delay, sets halt again.
 */
#include "behaviours/BabyAnimation.h"

#include "behaviours/SquashJump.h"
#include "platform/scene/FieldBinder.h"

namespace ff {

babyAnimation::babyAnimation() {
    DefineOperation("StartAnimation", [this] { StartAnimation(); });
    DefineOperation("StopAfterTime", [this](float t) { StopAfterTime(t); });
    DefineOperation("StopAnimate", [this] { StopAnimate(); });
}

void babyAnimation::Fields(FieldBinder& binder) {
    binder.Bind("halt", halt);
}

void babyAnimation::StartAnimation() {
    halt = false;
    StartRoutine("Animate", SquashJump(Scheduling(), Object(), halt, pos, scale));
}

void babyAnimation::StopAfterTime(float t) {
    // The name must match the operation registered in the constructor.
    Invoke("StopAnimate", t);
}

void babyAnimation::StopAnimate() {
    halt = true;
}

}  // namespace ff
