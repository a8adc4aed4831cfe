#include "play/ShadowDrag.h"

#include "catalogue/GameState.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/ColliderSwitch.h"
#include "play/MatchSteps.h"

namespace ff {

ShadowDrag::ShadowDrag(float snapDistance) : snapDistance(snapDistance) {
    DefineOperation("FinishGlide", [this] { FinishGlide(); });
}

void ShadowDrag::FindTarget(const std::string& characterName) {
    goName = characterName;
    target = World().Find(ShadowNameFor(goName));
    targetAudio = target ? target->Get<AudioSource>() : nullptr;
}

bool ShadowDrag::TestCollision(const ObjectRef& other) const {
    return other && PlaneDistance(*other, Object()) < snapDistance;
}

bool ShadowDrag::CanBePickedUp() const {
    if (!IsActiveAndEnabled() || !IsStarted() || snapped || drag || gliding || !HasTarget())
        return false;
    return ColliderIsOn(Object()) && Tweens().Count(Object()) == 0;
}

void ShadowDrag::SnapMe() {
    if (snapped) return;
    snapped = true;
    BeginMatch(Service<GameState>(), Object(), *target);
    PlayMatchAnimation();
    SetOrder(kRestingOrder);
    FinishMatch(GetRuntime(), Service<GameState>(), Object(), *target, targetAudio.Get());
}

void ShadowDrag::ReleasedAway() {
    const glm::vec2 carried = glm::vec2(Object().Position()) - glm::vec2(initialPosition);
    if (tapGlides && glm::length(carried) < kTapDistance) {
        GlideOntoShadow();
        return;
    }
    ++failedDrops;
    SpringBack();
}

void ShadowDrag::RetakeHome() {
    if (CanBePickedUp()) initialPosition = Object().Position();
}

void ShadowDrag::SpringBack() {
    SpringHome(Tweens(), Object(), initialPosition, kSpringHomeSeconds);
    SetOrder(kRestingOrder);
}

// The character cannot be touched on the way; the match is completed on
// arrival, exactly as a drop onto the shadow would complete it.
void ShadowDrag::GlideOntoShadow(float seconds) {
    if (snapped || gliding || !HasTarget()) return;
    gliding = true;
    drag = false;
    hold.End();
    SwitchCollider(Object(), false);
    SetOrder(kHeldOrder);
    TweenArgs glide;
    glide.time = seconds;
    glide.ease = "easeInOutSine";
    Tweens().MoveTo(Object().Ref(), target->Position(), glide);
    Invoke("FinishGlide", seconds);
}

void ShadowDrag::FinishGlide() {
    gliding = false;
    if (!HasTarget()) return;
    Tweens().Stop(Object());
    SnapMe();
}

void ShadowDrag::SetOrder(int order) {
    if (auto* picture = sprite.Get()) picture->order = order;
}

}  // namespace ff
