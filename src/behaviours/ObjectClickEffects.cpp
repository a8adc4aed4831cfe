#include "behaviours/ObjectClickEffects.h"

#include "behaviours/Animations.h"
#include "platform/scene/AudioSource.h"
#include "platform/core/Input.h"
#include "platform/scene/Camera.h"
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

// The touch being answered is the last to come down this frame.
glm::vec2 ObjectClickEffects::TouchPlace() const {
    const auto& touches = GetInput().NewTouches();
    if (!touches.empty()) return touches.back().position;
    Camera* camera = World().MainCamera();
    return camera ? camera->WorldToScreen(Object().Position()) : glm::vec2(0.0f);
}

void ObjectClickEffects::OnTouchDown() {
    if (Hops())
        Object().Get<Animations>()->OneJump();
    else
        BurstAt(World(), sparkle, TouchPlace());
    if (auto* source = Object().Get<AudioSource>(); source && !source->IsPlaying()) source->Play();
}

}  // namespace ff
