/*
 * Runs two independent jobs from Start: the Watch routine decides when the scene is over and loads
 * another, while Update keeps the helping hand on something to touch. Watch polls the clock and
 * PopPlayOver, which asks the play::Random on popArea about its spawning. The hand's side compares
 * the time since lastTouch with kShowAfterStill and chooses from Touchables. A touch restarts only
 * the hand's wait, not the scene's time.
 */
#include "play/ToySceneChain.h"

#include <algorithm>

#include "menu/MenuButtons.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "play/GiggleHop.h"
#include "play/PointingHand.h"
#include "play/Random.h"

namespace ff {

namespace {

constexpr double kCheckEvery = 0.25;
// How far inside the view's edges a toy must be for the hand to point at it.
constexpr float kInsideView = 0.6f;

}  // namespace

void ToySceneChain::Fields(FieldBinder& binder) {
    binder.Bind("seconds", seconds);
    binder.Bind("popArea", popArea, FieldBinder::Use::Optional);
    binder.Bind("afterLastSpawn", afterLastSpawn);
}

void ToySceneChain::Start() {
    // With neither set, both of Watch's tests would stay false and the scene would never end.
    if (seconds <= 0.0f && !popArea) {
        GetLog().Write("ToySceneChain: neither a time nor a play area; the scene ends after 60 s");
        seconds = 60.0f;
    }
    StartRoutine("Watch", Watch());
    help = PointAndGlow(FindOrMakePointingHand(World(), Assets(), "HelpHand"), nullptr);
    // Stillness is counted from the scene's start, so the hand also waits its full time before the
    // first touch.
    lastTouch = Time();
}

void ToySceneChain::Update() {
    if (!GetInput().NewTouches().empty()) lastTouch = Time();
    PointWhenStill();
}

// Keeps to the toy it points at while that can still be touched, so the hand
// does not jump about.
void ToySceneChain::PointWhenStill() {
    if (Time() - lastTouch < kShowAfterStill) {
        help.Hide(Tweens());
        pointed = nullptr;
        return;
    }
    const std::vector<ObjectRef> touchables = Touchables();
    // A toy that has gone, been switched off or left the view is no longer listed, and the first
    // one listed takes over. An empty pointed is not in the list either, so the first choice is
    // made here too.
    if (std::find(touchables.begin(), touchables.end(), pointed) == touchables.end())
        pointed = touchables.empty() ? nullptr : touchables.front();
    if (!pointed) {
        help.Hide(Tweens());
        return;
    }
    help.Show(Tweens(), pointed);
}

std::vector<ObjectRef> ToySceneChain::Touchables() const {
    std::vector<ObjectRef> found;
    auto add = [&](SceneObject& object) {
        const auto* collider = object.Get<Collider2D>();
        if (object.ActiveInHierarchy() && collider && collider->enabled && InView(object))
            found.push_back(object.Ref());
    };
    // With a pop area set, only its direct children count; there is no falling back to the
    // giggling toys when none qualifies.
    if (popArea) {
        for (SceneObject* child : popArea->Children()) add(*child);
        return found;
    }
    for (const auto& root : World().Roots())
        for (auto* toy : root->GetInSubtree<GiggleHop>()) add(toy->Object());
    return found;
}

// The margin shrinks the view: with a half width of 8, a toy counts up to 7.4 from the camera's x.
// TappableInView widens it instead, to 8.5, so a toy at the very edge holds the scene open without
// being pointed at.
bool ToySceneChain::InView(const SceneObject& object) const {
    const Camera* camera = World().MainCamera();
    if (!camera) return false;
    const glm::vec3 eye = camera->Object().Position();
    const glm::vec3 p = object.Position();
    return std::abs(p.x - eye.x) <= camera->HalfWidth() - kInsideView &&
           std::abs(p.y - eye.y) <= camera->orthographicSize - kInsideView;
}

Routine ToySceneChain::Watch() {
    const Ticks start = Clock();
    for (;;) {
        co_await WaitForSeconds{kCheckEvery};
        // A time of 0 switches this test off and leaves the ending to PopPlayOver. As the tests
        // run only every kCheckEvery seconds, the scene may end slightly late.
        const bool timeUp = seconds > 0.0f && Clock() - start >= TicksFromSeconds(seconds);
        if (timeUp || PopPlayOver()) break;
    }
    MenuButtons::LoadRandomToyScene(Scenes(), GetRandom(), GetLog());
}

bool ToySceneChain::PopPlayOver() const {
    if (!popArea) return false;
    const auto* area = popArea->Get<play::Random>();
    if (!area || !area->SpawningDone()) return false;
    const double sinceLast = Time() - area->LastSpawnTime();
    // Once spawning is done, an empty view ends the play at once; a toy still in view delays that
    // until afterLastSpawn seconds have passed.
    return sinceLast >= afterLastSpawn || !TappableInView();
}

// Uses popArea unchecked, so the caller must have made sure that it is set, as PopPlayOver does.
// Without a camera nothing counts as in view, which lets the play end.
bool ToySceneChain::TappableInView() const {
    const Camera* camera = World().MainCamera();
    if (!camera) return false;
    const glm::vec3 eye = camera->Object().Position();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = camera->HalfWidth();
    for (const SceneObject* child : popArea->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        const auto* collider = child->Get<Collider2D>();
        if (!collider || !collider->enabled) continue;
        const glm::vec3 p = child->Position();
        if (std::abs(p.x - eye.x) <= halfWidth + 0.5f && std::abs(p.y - eye.y) <= halfHeight + 0.5f)
            return true;
    }
    return false;
}

}  // namespace ff
