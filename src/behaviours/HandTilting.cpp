/*
 * Rocks an object with relative turns about the z axis. Start makes the first turn itself and
 * schedules the four others by operation name.
 */
#include "behaviours/HandTilting.h"

#include "platform/scene/Tween.h"

namespace ff {

namespace {

// Rotate-by amounts are fractions of a whole turn: 0.075 is 27 degrees, 0.15 is 54.
void TiltBy(TweenSystem& tweens, SceneObject& object, float turns, float seconds) {
    TweenArgs args;
    args.time = seconds;
    tweens.RotateBy(object.shared_from_this(), glm::vec3(0.0f, 0.0f, turns), args);
}

}  // namespace

HandTilting::HandTilting() {
    // These names must match the strings that Start passes to Invoke.
    DefineOperation("shakeLeft", [this] { shakeLeft(); });
    DefineOperation("shakeRight", [this] { shakeRight(); });
}

void HandTilting::Start() {
    // This turn is half a shake, so a whole shake from there would end as far on the other side:
    // 27 - 54 = -27 degrees.
    TiltBy(Tweens(), Object(), 0.075f, 1.0f);
    Invoke("shakeRight", 1.0);
    Invoke("shakeLeft", 2.0);
    Invoke("shakeRight", 3.0);
    Invoke("shakeLeft", 4.0);
}

void HandTilting::shakeLeft() {
    TiltBy(Tweens(), Object(), 0.15f, 2.0f);
}

void HandTilting::shakeRight() {
    TiltBy(Tweens(), Object(), -0.15f, 2.0f);
}

}  // namespace ff
