#include "play/Controller3.h"

#include <array>

#include "behaviours/FingerWaving.h"
#include "behaviours/RecordedVoice.h"
#include "behaviours/Waving.h"
#include "catalogue/FamilyTexts.h"
#include "catalogue/GameState.h"
#include "platform/core/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/ColliderSwitch.h"
#include "play/Draggable.h"

namespace ff {

namespace {

constexpr float kFadeInSeconds = 1.0f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kToWaitingPlaceSeconds = 2.0f;
// The zoom onto a finger: in after 0.2 s, out 3 s after the match, 0.8 s each way.
constexpr float kZoomScale = 2.0f;
constexpr float kZoomSeconds = 0.8f;
constexpr double kZoomInDelay = 0.2;
constexpr double kZoomOutDelay = 3.0;
constexpr float kHandWaveSeconds = 10.0f;

TweenArgs Over(float seconds, float delay = 0.0f) {
    TweenArgs args;
    args.time = seconds;
    args.delay = delay;
    return args;
}

// Where the hand's pivot goes to bring each finger, turned upright and doubled, to the
// middle of the view, for a hand at full size.
constexpr std::array<glm::vec3, 5> kZoomPositions = {{{8.5f, -7.9f, 0.0f},
                                                      {5.0f, -15.7f, 0.0f},
                                                      {-1.42f, -17.7f, 0.0f},
                                                      {-7.0f, -13.6f, 0.0f},
                                                      {-6.76f, -7.37f, 0.0f}}};

}  // namespace

Controller3::Controller3() {
    familyObjects.resize(kMemberCount);
    fingerWhereRU.resize(kMemberCount);
    zoomPositions = {kZoomPositions.begin(), kZoomPositions.end()};

    DefineOperation("InstantiateInitialPosition", [this] { InstantiateInitialPosition(); });
    DefineOperation("MoveInitalPosition", [this] { MoveInitalPosition(); });
    DefineOperation("enableDraggableScript", [this] { enableDraggableScript(); });
    DefineOperation("EnableHand", [this] { EnableHand(); });
    DefineOperation("AskAgain", [this] { AskAgain(); });
    DefineOperation("StartWavingHand", [this] { StartWavingHand(); });
}

void Controller3::Fields(FieldBinder& binder) {
    BindSharedFields(binder);
    binder.BindExactly("familyObjects", familyObjects, 5);
    binder.BindExactly("fingerWhereRU", fingerWhereRU, 5);
}

void Controller3::Awake() {
    GameState& state = Service<GameState>();
    state.objCount = kMemberCount;
    state.isSnapped = true;
    rand.Seed(GetRandom().NextSeed());
}

void Controller3::Start() {
    GameState& state = Service<GameState>();
    StartMusic();
    state.leftX = kLeftInset - ViewHalfWidth();
    sprites = FingerNameList();
    objectsOrder = GetRandPosOfArrayList(kMemberCount, rand);
    if (hand) hand->SetActive(false);
    Invoke("EnableHand", kEnableHandAfter);
    state.currentScene = "scene3";
    ShowSnowAtChristmas();
    DrawCharacterSet();
    PopulateCharacterSprites();
    FindAudioScript();
}

void Controller3::Update() {
    GameState& state = Service<GameState>();
    if (state.objCount == 0) {
        // Set back at once, so that the end is scheduled only once.
        state.objCount = kMemberCount;
        ScheduleEnd();
    }
    if (state.isSnapped) {
        CallNextWhenMatched();
        state.isSnapped = false;
    }
}

// The times count from the last match. The hand waves from 3.5 s for 10 s, to 13.5 s, and so has
// finished when the scene changes at 17 s.
void Controller3::ScheduleEnd() {
    Invoke("MoveHandToLeft", 3.5);
    Invoke("StartWavingHand", 3.5);
    Invoke("PlayAppreciationSound", 4.0);
    Invoke("ActivateTrigger", 4.2);
    Invoke("LoadNextScene", 17.0);
}

// The very first frame calls the first member; every match zooms the hand on
// the finger just matched and, while members are left, calls the next one.
void Controller3::CallNextWhenMatched() {
    // Counts the members not yet called: 5 on the first frame, 4 at the first match and 0 at the
    // fifth, where only the zoom is left to do.
    const auto left = objectsOrder.size();
    if (left == static_cast<std::size_t>(kMemberCount)) {
        Invoke("InstantiateInitialPosition", kFirstCallAfter);
    } else if (left >= 1) {
        // The zoom is back after 3.0 + 0.8 = 3.8 s, just before the next member appears at 4 s.
        Invoke("InstantiateInitialPosition", kNextCallAfterMatch);
        ZoomAndMoveHand();
    } else {
        ZoomAndMoveHand();
    }
}

void Controller3::InstantiateInitialPosition() {
    if (objectsOrder.empty()) return;
    fingerIndex = objectsOrder.front();
    objectsOrder.erase(objectsOrder.begin());
    const auto i = static_cast<std::size_t>(fingerIndex);
    currentCharacter = familyObjects[i];
    SceneObject& member = *currentCharacter;

    auto* sprite = member.Get<SpriteRenderer>();
    if (sprite) sprite->sprite = characterSprites[i];
    if (auto* source = member.Get<AudioSource>()) {
        source->clip = familyNamesAudio[i];
        source->PlayOneShot(RecordedOrBaked(GetRuntime().Services(), fingerWhereRU[i]));
    }
    RenewCollider(member);
    // Touchable at once, so a touch before it can be dragged makes it giggle.
    SwitchCollider(member, true);

    TweenSystem& tweens = Tweens();
    member.SetPosition(centerPosition);
    tweens.FadeFrom(currentCharacter, 0.0f, Over(kFadeInSeconds));
    if (sprite) sprite->visible = true;

    if (auto* waving = member.Get<FingerWaving>()) waving->StartWaving();

    member.SetName(sprites[i]);
    if (sprite) sprite->order = Draggable::kHeldOrder;

    FingerObjSize = member.LocalScale().x;
    tweens.ScaleTo(currentCharacter, glm::vec3(kCalledScale), Over(kGrowSeconds));

    Invoke("MoveInitalPosition", kFlyAfterCall);
    Invoke("enableDraggableScript", kDraggableAfterCall);
    CancelInvoke("AskAgain");
    Invoke("AskAgain", kAskAgainEvery);
}

// A toddler who did not catch the question, or forgot it, hears it again until
// the member is on its shadow. (No rocking: a member that moves cannot be picked up.)
void Controller3::AskAgain() {
    if (!currentCharacter) return;
    auto* drag = currentCharacter->Get<Draggable>();
    if (drag && (drag->IsSnapped() || drag->IsGliding())) return;
    const auto i = static_cast<std::size_t>(fingerIndex);
    if (auto* source = currentCharacter->Get<AudioSource>())
        source->PlayOneShot(RecordedOrBaked(GetRuntime().Services(), fingerWhereRU[i]));
    Invoke("AskAgain", kAskAgainEvery);
}

void Controller3::MoveInitalPosition() {
    const GameState& state = Service<GameState>();
    const int a = GetRandom().Range(0, static_cast<int>(kEasytypes.size()));
    TweenArgs flight = Over(kToWaitingPlaceSeconds);
    flight.ease = kEasytypes[static_cast<std::size_t>(a)];
    const glm::vec3 waitingPlace = initialPosition + glm::vec3(state.leftX, 0.0f, 0.0f);
    Tweens().MoveTo(currentCharacter, waitingPlace, flight);
    Tweens().ScaleTo(currentCharacter, glm::vec3(FingerObjSize), Over(kToWaitingPlaceSeconds));
}

void Controller3::enableDraggableScript() {
    if (!currentCharacter) return;
    if (auto* draggable = currentCharacter->Get<Draggable>()) draggable->enabled = true;
    SwitchCollider(*currentCharacter, true);
}

void Controller3::EnableHand() {
    for (std::size_t i = 0; i < fingersOnHand.size() && i < kMemberCount; ++i)
        if (auto* sprite = fingersOnHand[i] ? fingersOnHand[i]->Get<SpriteRenderer>() : nullptr)
            sprite->sprite = characterShadows[i];
    if (hand) hand->SetActive(true);
    if (!RotateHand) return;
    handInitialPosition = RotateHand->Position();
    FitZoomPositions();
}

// The zoom targets bring each finger to the middle of a hand drawn at full size; a hand
// the screen fitting made smaller has its fingers nearer the pivot by the same share.
void Controller3::FitZoomPositions() {
    const Camera* camera = World().MainCamera();
    const SceneObject* fit = RotateHand->Parent();
    if (!camera || !fit) return;
    const glm::vec3 eye = camera->Object().Position();
    const float k = fit->LossyScale().x;
    for (std::size_t i = 0; i < kZoomPositions.size(); ++i) {
        const glm::vec2 reach = glm::vec2(eye) - glm::vec2(kZoomPositions[i]);
        zoomPositions[i] = {glm::vec2(eye) - k * reach, kZoomPositions[i].z};
    }
}

// The tweening facility lets a new tween of a kind replace the one of that kind
// already waiting, so the way back is started when it is due rather than at once.
void Controller3::ZoomAndMoveHand() {
    StartRoutine("ZoomOnFinger", ZoomOnFinger());
}

Routine Controller3::ZoomOnFinger() {
    TweenSystem& tweens = Tweens();
    const auto i = static_cast<std::size_t>(fingerIndex);
    const float in = static_cast<float>(kZoomInDelay);
    tweens.ScaleTo(RotateHand, glm::vec3(kZoomScale), Over(kZoomSeconds, in));
    tweens.MoveTo(RotateHand, zoomPositions[i], Over(kZoomSeconds, in));
    co_await WaitForSeconds{kZoomOutDelay};
    tweens.ScaleTo(RotateHand, glm::vec3(1.0f), Over(kZoomSeconds));
    tweens.MoveTo(RotateHand, handInitialPosition, Over(kZoomSeconds));
}

void Controller3::StartWavingHand() {
    auto* waving = RotateHand ? RotateHand->Get<Waving>() : nullptr;
    if (!waving) return;
    waving->StartWave();
    waving->StopWavingAfter(kHandWaveSeconds);
}

}  // namespace ff
