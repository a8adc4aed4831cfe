#include "play/ShadowDrag.h"

#include "platform/AudioSource.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "play/MatchSteps.h"

namespace ff {

void ShadowDrag::FindTarget(const std::string& characterName) {
    goName = characterName;
    target = GetRuntime().Find(ShadowNameFor(goName));
    targetAudio = target ? target->Get<AudioSource>() : nullptr;
}

bool ShadowDrag::TestCollision(const ObjectRef& other) const {
    return other && PlaneDistance(*other, Object()) < snapDistance;
}

void ShadowDrag::SnapMe() {
    if (snapped) return;
    snapped = true;
    BeginMatch(Object(), *target);
    PlayMatchAnimation();
    SetOrder(kRestingOrder);
    FinishMatch(GetRuntime(), Object(), *target, targetAudio);
}

void ShadowDrag::SpringBack() {
    SpringHome(GetRuntime(), Object(), initialPosition, kSpringHomeSeconds);
    SetOrder(kRestingOrder);
}

void ShadowDrag::SetOrder(int order) {
    if (sprite) sprite->order = order;
}

}  // namespace ff
