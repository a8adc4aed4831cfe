#include "behaviours/ObjectClickEffects.h"

#include "behaviours/Animations.h"
#include "platform/core/Input.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/Tween.h"

namespace ff {

void ObjectClickEffects::Fields(FieldBinder& binder) {
    binder.Bind("sparkle", sparkle, FieldBinder::Use::Optional);
}

bool ObjectClickEffects::Hops() const {
    // A hop would take the place of the object's own moves.
    if (Tweens().Count(Object()) > 0 || !Object().Get<Animations>()) return false;
    // Case-sensitive on purpose: "eggFallGame" hops, "rhymeEggBreak" does not.
    return Scenes().ActiveSceneName().find("egg") != std::string::npos;
}

void ObjectClickEffects::OnTouchDown() {
    if (Hops())
        Object().Get<Animations>()->OneJump();
    else
        BurstAt(World(), sparkle, AnsweredTouchPlace(GetInput(), Object()));
    if (auto* source = Object().Get<AudioSource>(); source && !source->IsPlaying()) source->Play();
}

}  // namespace ff
