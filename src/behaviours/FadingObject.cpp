#include "behaviours/FadingObject.h"

#include "platform/Runtime.h"
#include "platform/Tween.h"

namespace ff {

void FadingObject::Start() {
    GetRuntime().Tweens().FadeFrom(Object().shared_from_this(), 0.0f, TweenArgs{});
}

}  // namespace ff
