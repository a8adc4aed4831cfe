/*
 * Starts a tween from opacity 0, with the default tween arguments.
 */
#include "behaviours/FadingObject.h"

#include "platform/scene/Tween.h"

namespace ff {

void FadingObject::Start() {
    Tweens().FadeFrom(Object().shared_from_this(), 0.0f, TweenArgs{});
}

}  // namespace ff
