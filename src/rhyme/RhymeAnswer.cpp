// One member's answer: the answer line, the zoom of the big hand onto the
// member's finger, the finger's jump or swing, and the zoom back out.
#include <cmath>

#include "behaviours/CalmZoom.h"
#include "catalogue/GameState.h"
#include "platform/core/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "rhyme/RhymeControllerBase.h"

namespace ff {

namespace {

constexpr int kZoomedOrder = 3;    // the finger being zoomed on, above all others
constexpr int kCalledOrder = 2;    // the one called before it, above those still to come
constexpr float kZoomTime = 0.8f;  // the zoom in and out, each

void SetOrder(const ObjectRef& object, int order) {
    if (!object) return;
    if (auto* renderer = object->Get<SpriteRenderer>()) renderer->order = order;
}

}  // namespace

Routine RhymeControllerBase::HereIamAnimation() {
    const GameState& state = Service<GameState>();
    const int member = fingerIndex;
    co_await WaitForSeconds{4.3};
    SetLyrics(2);
    SingRecordedLine(VoiceLine::kAnswer, member);
    SetFingerZoomAnimation();
    if (fingerSet)
        Tweens().MoveTo(fingerSet, {state.leftX - 7.5f, fingerSet->Position().y, 0.0f},
                        TweenArgs{.time = 4.0f});
    ZoomIn();
    co_await WaitForSeconds{kZoomTime};
    if (pace.breaksEgg) {
        BreakEggOnZoomedFinger();
        co_await WaitForSeconds{0.5};
    }
    StartFingerAnimation();
    co_await WaitForSeconds{pace.answerHoldWait};
    ZoomOut();
}

void RhymeControllerBase::ZoomIn() {
    const auto i = static_cast<std::size_t>(fingerIndex);
    TweenSystem& tweens = Tweens();
    const float share = ZoomShare(GetRuntime());
    tweens.RotateBy(RotateHand, rotateAngle[i] * share, TweenArgs{.time = kZoomTime});
    tweens.ScaleTo(RotateHand, PartWay(glm::vec3(1.0f), glm::vec3(2.0f), share),
                   TweenArgs{.time = kZoomTime});
    tweens.MoveTo(RotateHand, PartWay(handInitialPosition, zoomPositions[i], share),
                  TweenArgs{.time = kZoomTime});
}

void RhymeControllerBase::ZoomOut() {
    TweenSystem& tweens = Tweens();
    tweens.ScaleTo(RotateHand, glm::vec3(1.0f), TweenArgs{.time = kZoomTime});
    tweens.MoveTo(RotateHand, handInitialPosition, TweenArgs{.time = kZoomTime});
    tweens.RotateTo(RotateHand, glm::vec3(0.0f), TweenArgs{.time = kZoomTime});
}

void RhymeControllerBase::StartFingerAnimation() {
    // Four chances in ten of a swing, six of a jump.
    if (GetRandom().Range(0, 10) > 5) {
        StartRoutine("RotateCharacterRoutine", RotateCharacterRoutine());
    } else {
        StartRoutine("JumpAnimation", JumpAnimation(2.0f));
    }
}

void RhymeControllerBase::SetFingerZoomAnimation() {
    const auto i = static_cast<std::size_t>(fingerIndex);
    currentFingerOnHand = fingersOnHand[i];
    SetOrder(fingersOnHand[i], kZoomedOrder);
    if (i > 0) SetOrder(fingersOnHand[i - 1], kCalledOrder);
}

Routine RhymeControllerBase::RotateCharacterRoutine() {
    const float swingTime = 0.6f;
    const float rotationAmount = 20.0f;
    const ObjectRef finger = currentFingerOnHand;
    TweenSystem& tweens = Tweens();
    const TweenArgs swing{.time = swingTime, .ease = "easeInOutSine"};
    tweens.RotateTo(finger, {0.0f, 0.0f, rotationAmount * 0.5f}, swing);
    co_await WaitForSeconds{swingTime};
    tweens.RotateTo(finger, {0.0f, 0.0f, -rotationAmount}, swing);
    co_await WaitForSeconds{swingTime};
    tweens.RotateTo(finger, {0.0f, 0.0f, rotationAmount}, swing);
    co_await WaitForSeconds{swingTime};
    tweens.RotateTo(finger, {0.0f, 0.0f, 0.0f}, swing);
}

Routine RhymeControllerBase::JumpAnimation(float jumpTime) {
    const ObjectRef finger = currentFingerOnHand;
    const Ticks startTime = Clock();
    const glm::vec3 Initialpos = finger->Position();
    const glm::vec3 InitialScale = finger->LocalScale();
    const double timeFactor = 3.5;
    for (;;) {
        // The phase follows the game clock, so a jump may begin in mid-hop.
        const double now = Time();
        const auto hop = static_cast<float>(std::abs(std::sin(timeFactor * now)));
        const auto stretch = static_cast<float>(std::abs(std::cos(timeFactor * now)));
        finger->SetLocalScale({InitialScale.x - 0.3f + 0.5f * stretch,
                               InitialScale.y - 0.3f + 0.5f * hop, InitialScale.z});
        finger->SetPosition({Initialpos.x, Initialpos.y - 0.3f + 0.6f * hop, Initialpos.z});
        co_await WaitForSeconds{0.1};
        // Strict: a finger whose end test falls on the jump's length runs one more step.
        if (Clock() - startTime > TicksFromSeconds(jumpTime)) break;
    }
    finger->SetLocalScale(InitialScale);
    Tweens().MoveTo(finger, Initialpos, TweenArgs{.time = 0.3f});
}

}  // namespace ff
