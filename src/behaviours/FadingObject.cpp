#include "behaviours/FadingObject.h"

#include "platform/scene/Tween.h"

namespace ff {

void FadingObject::Start() {
    Tweens().FadeFrom(Object().Ref(), 0.0f, TweenArgs{});
}

}  // namespace ff
