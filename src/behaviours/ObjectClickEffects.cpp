#include "behaviours/ObjectClickEffects.h"

#include "behaviours/Animations.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/Tween.h"

namespace ff {

void ObjectClickEffects::OnTouchDown() {
    if (Tweens().Count(Object()) > 0) return;
    // Case-sensitive on purpose: "eggFallGame" hops, "rhymeEggBreak" does not.
    if (Scenes().ActiveSceneName().find("egg") != std::string::npos)
        if (auto* animations = Object().Get<Animations>()) animations->OneJump();
    if (auto* source = Object().Get<AudioSource>(); source && !source->IsPlaying()) source->Play();
}

}  // namespace ff
