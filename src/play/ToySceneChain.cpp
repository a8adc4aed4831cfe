#include "play/ToySceneChain.h"

#include "menu/MenuButtons.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "play/Random.h"

namespace ff {

namespace {

constexpr double kCheckEvery = 0.25;

}  // namespace

void ToySceneChain::Fields(FieldBinder& binder) {
    binder.Bind("seconds", seconds);
    binder.Bind("popArea", popArea, FieldBinder::Use::Optional);
    binder.Bind("afterLastSpawn", afterLastSpawn);
}

void ToySceneChain::Start() {
    if (seconds <= 0.0f && !popArea) {
        GetLog().Write("ToySceneChain: neither a time nor a play area; the scene ends after 60 s");
        seconds = 60.0f;
    }
    StartRoutine("Watch", Watch());
}

Routine ToySceneChain::Watch() {
    const Ticks start = Clock();
    for (;;) {
        co_await WaitForSeconds{kCheckEvery};
        const bool timeUp = seconds > 0.0f && Clock() - start >= TicksFromSeconds(seconds);
        if (timeUp || PopPlayOver()) break;
    }
    MenuButtons::LoadRandomToyScene(Scenes(), GetRandom(), GetLog());
}

bool ToySceneChain::PopPlayOver() const {
    if (!popArea || popArea->IsDestroyed()) return false;
    const auto* area = popArea->Get<play::Random>();
    if (!area || !area->SpawningDone()) return false;
    const double sinceLast = Time() - area->LastSpawnTime();
    return sinceLast >= afterLastSpawn || !TappableInView();
}

bool ToySceneChain::TappableInView() const {
    const Camera* camera = GetRuntime().MainCamera();
    if (!camera) return false;
    const glm::vec3 eye = camera->Object().Position();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = camera->HalfWidth();
    for (const ObjectRef& child : popArea->Children()) {
        if (child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
        const auto* collider = child->Get<Collider2D>();
        if (!collider || !collider->enabled) continue;
        const glm::vec3 p = child->Position();
        if (std::abs(p.x - eye.x) <= halfWidth + 0.5f && std::abs(p.y - eye.y) <= halfHeight + 0.5f)
            return true;
    }
    return false;
}

}  // namespace ff
