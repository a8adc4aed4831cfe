/*
 * Runs five calls in random order: a figure shows a member's picture and asks its question, and
 * the matching fingertip egg reveals that member. Update drives it through the shared GameState:
 * isSnapped asks for the next call, objCount at 0 schedules the end, and in between a waiting
 * child is helped. DisplayFamilyMember closes a call and starts OnlcickFingerRoutine, which sets
 * isSnapped again and hands over to ZoomAndMoveHandRoutine. Timed steps run through the operation
 * names defined in the constructor, and j holds the called finger from one call to the next.
 */
#include "play/EggBreakGameController.h"

#include <glm/gtc/quaternion.hpp>

#include "behaviours/Animations.h"
#include "behaviours/CalmZoom.h"
#include "behaviours/RecordedVoice.h"
#include "behaviours/Waving.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DAL.h"
#include "catalogue/DataTable.h"
#include "catalogue/FamilyTexts.h"
#include "catalogue/GameState.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/ColliderSwitch.h"
#include "play/EggBreakController.h"
#include "play/MatchingSceneController.h"
#include "play/PointingHand.h"

namespace ff {

namespace {

constexpr float kLeftInset = 0.6f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kGlideSeconds = 2.0f;
constexpr int kCalledOrder = 4;
constexpr int kGlowOrder = 2;  // above the hand's picture, below the eggs
// The answer: the member grows out of nothing while the figure leaves left.
constexpr float kRevealSeconds = 0.8f;
constexpr float kLeaveBeyondEdge = 3.0f;
constexpr double kLeaveSeconds = 1.0;
// The zoom onto the answered fingertip, its jump and the way back.
constexpr float kZoomSeconds = 0.8f;
constexpr double kSettle = 0.1;
constexpr double kZoomHold = 1.0;
constexpr float kJumpStopsAfter = 1.2f;
constexpr double kJumpLasts = 1.3;
// The end: the hand slides past the left edge, waving for 10 s.
constexpr float kHandExit = 10.0f;
constexpr float kHandExitSeconds = 8.0f;
constexpr float kHandWaveSeconds = 10.0f;
constexpr int kSceneDrawEnd = 10;  // draws 1 to 9

TweenArgs Over(float seconds) {
    TweenArgs args;
    args.time = seconds;
    return args;
}

SpriteRenderer* SpriteOf(const ObjectRef& object) {
    return object ? object->Get<SpriteRenderer>() : nullptr;
}

}  // namespace

EggBreakGameController::EggBreakGameController() {
    fingerTips.resize(kMemberCount);
    whereRUClips.resize(kMemberCount);
    characterSprites.resize(kMemberCount);
    zoomPositions.resize(kMemberCount, glm::vec3(0.0f));
    rotateAngle = RotateAngles();

    DefineOperation("EnableHand", [this] { EnableHand(); });
    DefineOperation("InstantiateInitialPosition", [this] { InstantiateInitialPosition(); });
    DefineOperation("MoveInitalPosition", [this] { MoveInitalPosition(); });
    DefineOperation("MoveHandToLeft", [this] { MoveHandToLeft(); });
    DefineOperation("StartWavingHand", [this] { StartWavingHand(); });
    DefineOperation("ActivateTrigger", [this] { ActivateTrigger(); });
    DefineOperation("LoadNextScene", [this] { LoadNextScene(); });
}

// The play hand's fingers lean, from the thumb to the little finger, 82.45,
// 28.34, -8.45, -46.64 and -85.24 degrees from upright (anticlockwise positive);
// turning the hand back by as much stands the zoomed finger upright.
const std::vector<float>& EggBreakGameController::RotateAngles() {
    // Kept as shares of a full circle, the unit RotateBy is given; ComputeZoomPositions multiplies
    // by 360 to get degrees back. The thumb's -82.45 / 360 is about -0.229.
    static const std::vector<float> turns = {-82.45f / 360.0f, -28.34f / 360.0f, 8.45f / 360.0f,
                                             46.64f / 360.0f, 85.24f / 360.0f};
    return turns;
}

void EggBreakGameController::Fields(FieldBinder& binder) {
    binder.Bind("hand", hand);
    binder.Bind("RotateHand", RotateHand);
    binder.Bind("trigger", trigger);
    binder.Bind("audioSource", audioSource);
    binder.Bind("Instrumental", Instrumental);
    binder.Bind("snowFlakes", snowFlakes);
    binder.Bind("goMain", goMain);
    binder.BindExactly("fingerTips", fingerTips, 5);
    binder.BindExactly("whereRUClips", whereRUClips, 5);
    binder.Bind("hereIamClip", hereIamClip);
    binder.Bind("chocolateEggPieces", chocolateEggPieces);
    binder.Bind("chocolateEgg", chocolateEgg);
    binder.Bind("currentSprite", currentSprite, FieldBinder::Use::Optional);
    binder.Bind("helpHand", helpHand, FieldBinder::Use::Optional);
    binder.Bind("eggGlow", eggGlow, FieldBinder::Use::Optional);
}

void EggBreakGameController::Awake() {
    GameState& state = Service<GameState>();
    state.objCount = kMemberCount;
    // Set as if an answer had just been given, so the first Update finds all five members still in
    // objectsOrder and schedules the first call.
    state.isSnapped = true;
    rand.Seed(GetRandom().NextSeed());
    // Members are used as indexes 0 to 4 throughout, so a wrong count is logged and forced to
    // five. An entry added here is null, which the loops over the tips skip.
    if (fingerTips.size() != static_cast<std::size_t>(kMemberCount)) {
        GetLog().Write("EggBreakGameController needs five fingertips; it has " +
                       std::to_string(fingerTips.size()));
        fingerTips.resize(kMemberCount);
    }
    whereRUClips.resize(kMemberCount);
    for (const ObjectRef& tip : fingerTips) {
        if (auto* picture = SpriteOf(tip)) picture->sprite = chocolateEgg;
        if (auto* egg = tip ? tip->Get<EggBreakController>() : nullptr)
            egg->eggPieceSprites = chocolateEggPieces;
        // A place is stored even for a missing tip, so that index k means the same finger in both
        // lists when SettleFingertip puts a tip back.
        tipRestPositions.push_back(tip ? tip->LocalPosition() : glm::vec3(0.0f));
    }
}

void EggBreakGameController::Start() {
    GameState& state = Service<GameState>();
    StartMusic();
    Camera* camera = World().MainCamera();
    // leftX lies 0.6 inside the left edge of a view centred on x = 0: a half width of 8 gives 0.6
    // - 8 = -7.4. The figure's resting place and both exits are measured from it.
    state.leftX = kLeftInset - (camera ? camera->HalfWidth() : 0.0f);
    sprites = FingerNameList();
    objectsOrder = MatchingSceneController::GetRandPosOfArrayList(kMemberCount, rand);
    if (hand) hand->SetActive(false);
    Invoke("EnableHand", kEnableHandAfter);
    state.currentScene = "scene3";
    if (state.christmas && snowFlakes) snowFlakes->SetActive(true);
    voice = audioSource ? audioSource->Get<AudioSource>() : nullptr;
    DrawCharacterSet();
    // A hand or glow bound in the scene is kept; otherwise one is found or made by name. Both must
    // be settled before help is built from them.
    if (!helpHand) helpHand = FindOrMakePointingHand(World(), Assets(), "HelpHand");
    if (!eggGlow) eggGlow = FindOrMakeGlow(World(), Assets(), "EggGlow", kGlowOrder);
    help = PointAndGlow(helpHand, eggGlow);
}

void EggBreakGameController::StartMusic() {
    ObjectRef music = World().Find("BackgroundMusic");
    bgAudioSource = music ? music->Get<AudioSource>() : nullptr;
    AudioSource* player = bgAudioSource.Get();
    if (!player) {
        GetLog().Write("No \"BackgroundMusic\" audio source; the egg-break scene is quiet");
        return;
    }
    player->clip = Instrumental;
    player->Play();
}

// The unseen draw of the other matching scenes, so the child meets a new family.
void EggBreakGameController::DrawCharacterSet() {
    GameState& state = Service<GameState>();
    currentRowSet = DAL::DrawUnseenSet(state, GetLog(), GetRandom());
    for (std::size_t i = 0; i < characterSprites.size(); ++i) {
        // Member pictures stand in every second column, so index 3 reads kFirstSpriteColumn + 6.
        // Without a drawn row each picture is null and the calls fall back on currentSprite.
        const auto column = kFirstSpriteColumn + 2 * i;
        characterSprites[i] = currentRowSet ? currentRowSet->GetSprite(column) : nullptr;
    }
}

void EggBreakGameController::Update() {
    GameState& state = Service<GameState>();
    if (state.objCount == 0) {
        // Set back at once, so that the end is scheduled only once.
        state.objCount = kMemberCount;
        ScheduleEnd();
    }
    if (state.isSnapped) {
        // The flag is used up here, so one answer schedules one call and not one in every frame.
        state.isSnapped = false;
        CallNextWhenAnswered();
    }
    HelpTheWaitingChild();
}

void EggBreakGameController::HelpTheWaitingChild() {
    // The range test on j protects the indexing below. With no open call the help is hidden in
    // each frame, whichever way the call ended.
    if (!callOpen || j < 0 || static_cast<std::size_t>(j) >= fingerTips.size()) {
        help.Hide(Tweens());
        return;
    }
    const double now = Time();
    if (!GetInput().NewTouches().empty()) waitingSince = now;
    const ObjectRef& tip = fingerTips[static_cast<std::size_t>(j)];
    if (!tip) return;
    // Two clocks run here: waitingSince restarts with every new touch, calledAt does not. A child
    // who keeps touching the wrong eggs therefore still gets the answer once kAnswersItselfAfter
    // has passed since the call.
    if (now - waitingSince >= kAnswersItselfAfterStill || now - calledAt >= kAnswersItselfAfter) {
        help.Hide(Tweens());
        // Takes the same way as a right answer, so the count, the reveal and the next call follow
        // as usual.
        DisplayFamilyMember(tip);
        return;
    }
    AskAgainWhenDue(now);
    if (now - calledAt >= kShowEggAfter) help.Show(Tweens(), tip);
    WobbleWhenDue(*tip, now);
}

void EggBreakGameController::AskAgainWhenDue(double now) {
    if (now - lastAsked < kAskAgainEvery) return;
    lastAsked = now;
    if (auto* speaker = voice.Get())
        speaker->PlayOneShot(
            RecordedOrBaked(GetRuntime().Services(), whereRUClips[static_cast<std::size_t>(j)]));
}

void EggBreakGameController::WobbleWhenDue(SceneObject& tip, double now) {
    // While another tween works on the tip the wobble is put off and lastHint stays as it was, so
    // it comes in the first frame in which the tip is free.
    if (now - lastHint < kHintEvery || Tweens().Count(tip) != 0) return;
    lastHint = now;
    TweenArgs wobble;
    wobble.time = 0.5f;
    Tweens().ShakePosition(tip.Ref(), glm::vec3(0.12f, 0.08f, 0.0f), wobble);
}

// The very first frame calls the first member; each answer calls the next one
// 4 s after the figure has left, while members are left.
void EggBreakGameController::CallNextWhenAnswered() {
    // Counts the calls not yet made: 5 in the first frame, 4 after the first answer, 0 after the
    // fifth. At 0 nothing is scheduled here, since objCount brings on the end.
    const auto left = objectsOrder.size();
    if (left == static_cast<std::size_t>(kMemberCount))
        Invoke("InstantiateInitialPosition", kFirstCallAfter);
    else if (left >= 1)
        Invoke("InstantiateInitialPosition", kNextCallAfter);
}

void EggBreakGameController::ScheduleEnd() {
    // Update puts objCount back to five, so the count alone could reach zero again; this flag
    // keeps the end from being scheduled twice.
    if (endScheduled) return;
    endScheduled = true;
    Invoke("MoveHandToLeft", kEndAfterLastCount);
    Invoke("StartWavingHand", kEndAfterLastCount);
    Invoke("ActivateTrigger", kEndAfterLastCount);
    Invoke("LoadNextScene", kNextSceneAfterLastCount);
}

void EggBreakGameController::EnableHand() {
    if (hand) hand->SetActive(true);
    if (!RotateHand) return;
    // Measured before a zoom has moved the hand, because each zoom returns the hand to this place
    // and the zoom targets are worked out from it.
    handInitialPosition = RotateHand->Position();
    ComputeZoomPositions();
}

// Where the pivot goes so that fingertip k, turned upright and doubled, sits in
// the middle of the view. Taken from where the fingertips really are once the
// hand shows, so it holds however the screen fitting scaled the hand.
void EggBreakGameController::ComputeZoomPositions() {
    Camera* camera = World().MainCamera();
    const glm::vec3 eye = camera ? camera->Object().Position() : glm::vec3(0.0f);
    const glm::quat unturn = glm::inverse(RotateHand->Rotation());
    const float restScale = RotateHand->LossyScale().x;
    const float parentScale = RotateHand->Parent() ? RotateHand->Parent()->LossyScale().x : 1.0f;
    // The offsets are divided by this scale, so a hand scaled to zero keeps the targets it had.
    if (restScale == 0.0f) return;
    for (std::size_t k = 0; k < fingerTips.size(); ++k) {
        if (!fingerTips[k]) continue;
        // Taking out the hand's present turn and scale leaves the tip's offset from the pivot in
        // the hand's own units, ready for the zoomed turn and scale.
        const glm::vec3 offset =
            unturn * (fingerTips[k]->Position() - handInitialPosition) / restScale;
        const float degrees = rotateAngle[k] * 360.0f;
        const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
        // This is how far the tip will stand from the pivot once zoomed; the pivot goes the
        // opposite way from the eye. Leaving the turn aside, an offset of (2, 4) at a combined
        // scale of 1.5 becomes (3, 6), so with the eye at (0, 0) the pivot goes to (-3, -6).
        const glm::vec3 zoomed = turn * offset * (kZoomScale * parentScale);
        zoomPositions[k] = {eye.x - zoomed.x, eye.y - zoomed.y, handInitialPosition.z};
    }
}

void EggBreakGameController::InstantiateInitialPosition() {
    if (objectsOrder.empty()) return;
    j = objectsOrder.front();
    objectsOrder.erase(objectsOrder.begin());
    const auto i = static_cast<std::size_t>(j);
    // A member without a picture leaves currentSprite alone, so the figure shows the sprite of the
    // call before or the one bound in the editor.
    if (characterSprites[i]) currentSprite = characterSprites[i];
    if (auto* speaker = voice.Get())
        speaker->PlayOneShot(RecordedOrBaked(GetRuntime().Services(), whereRUClips[i]));
    callOpen = true;
    // All the clocks start with the call, so the repeated question, the wobble and the self-given
    // answer each wait their full time from here.
    calledAt = waitingSince = lastHint = lastAsked = Time();
    // The call is open by now, so even without a figure the egg can be answered and the scene goes
    // on.
    if (!goMain) {
        GetLog().Write("EggBreakGameController has no goMain; the call shows no figure");
        return;
    }

    // Copies are built from the scene file, so the copy is dressed, not the template.
    finger = World().Instantiate(goMain);
    if (!finger) return;
    finger->SetActive(true);
    finger->SetPosition(centerPosition);
    finger->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    finger->SetName(sprites[i]);
    if (auto* picture = finger->Get<SpriteRenderer>()) {
        picture->sprite = currentSprite;
        picture->visible = true;
        picture->order = kCalledOrder;
    }
    RenewCollider(*finger);
    SwitchCollider(*finger, true);
    // Read before the growth below starts, because MoveInitalPosition shrinks the figure back to
    // this size. Just x is kept, so the figure comes back with equal scale on its axes.
    FingerObjSize = finger->LocalScale().x;
    Tweens().ScaleTo(finger, glm::vec3(kCalledScale), Over(kGrowSeconds));
    Invoke("MoveInitalPosition", kGlideAfterCall);
}

void EggBreakGameController::MoveInitalPosition() {
    const GameState& state = Service<GameState>();
    if (!finger) return;
    const int a = GetRandom().Range(0, static_cast<int>(kEasytypes.size()));
    TweenArgs glide = Over(kGlideSeconds);
    if (!kEasytypes.empty()) glide.ease = kEasytypes[static_cast<std::size_t>(a)];
    // initialPosition is an offset from leftX, which keeps the figure equally far from the left
    // edge on wide and narrow views.
    const glm::vec3 restingPlace = initialPosition + glm::vec3(state.leftX, 0.0f, 0.0f);
    Tweens().MoveTo(finger, restingPlace, glide);
    Tweens().ScaleTo(finger, glm::vec3(FingerObjSize), Over(kGlideSeconds));
}

// Returns true just for the called fingertip while its call is open. Another tip changes nothing,
// and the call goes on waiting.
bool EggBreakGameController::DisplayFamilyMember(const ObjectRef& currentFinger) {
    if (!callOpen || !currentFinger || j < 0) return false;
    if (currentFinger != fingerTips[static_cast<std::size_t>(j)]) return false;
    // Closed before anything else, so neither a second touch nor the self-given answer in Update
    // can count the same member down twice.
    callOpen = false;
    eggClicked = true;
    help.Hide(Tweens());
    // An answer before the figure has set off must not send it back to its place.
    CancelInvoke("MoveInitalPosition");
    // Breaking also sets the tip's picture and scale, so Reveal has to come second for its own
    // scale and growth to stand.
    BreakEgg(*currentFinger);
    Reveal(*currentFinger);
    StartRoutine("OnlcickFingerRoutine", OnlcickFingerRoutine());
    return true;
}

// The breakable egg cracks with its sound and throws its shell pieces.
void EggBreakGameController::BreakEgg(SceneObject& tip) {
    auto* egg = tip.Get<EggBreakController>();
    if (!egg) return;
    // Handed over first, because Break puts this picture on the tip at once.
    egg->character = currentSprite;
    egg->Break();
}

void EggBreakGameController::Reveal(SceneObject& tip) {
    if (auto* picture = tip.Get<SpriteRenderer>()) {
        picture->sprite = currentSprite;
        picture->visible = true;
    }
    tip.SetLocalScale(glm::vec3(kRevealScale));
    Tweens().ScaleFrom(tip.Ref(), glm::vec3(0.0f), Over(kRevealSeconds));
    // The member answers later touches with a wobble, like any fingertip.
    RenewCollider(tip);
    SwitchCollider(tip, true);
}

Routine EggBreakGameController::OnlcickFingerRoutine() {
    GameState& state = Service<GameState>();
    // The question is a one-shot, so stopping means silencing every sound of the source.
    if (auto* speaker = voice.Get()) {
        if (speaker->IsPlaying()) speaker->StopAll();
        speaker->PlayOneShot(RecordedOrBaked(GetRuntime().Services(), hereIamClip));
    }
    if (finger) {
        TweenSystem& tweens = Tweens();
        // Ends a glide or shrink still under way, which would otherwise work against the move out
        // of view.
        tweens.Stop(*finger);
        // With leftX at -7.4 the figure ends at x = -10.4.
        tweens.MoveTo(finger, {state.leftX - kLeaveBeyondEdge, 0.0f, 0.0f},
                      Over(static_cast<float>(kLeaveSeconds)));
    }
    co_await WaitForSeconds{kLeaveSeconds};
    if (finger) finger->SetActive(false);
    // The shared state changes after the figure has gone. The next Update then schedules the next
    // call; after the fifth answer it finds objCount at 0 with no members left, and schedules the
    // end instead.
    --state.objCount;
    state.isSnapped = true;
    StartRoutine("ZoomAndMoveHandRoutine", ZoomAndMoveHandRoutine());
}

// The waits add up to 0.1 + 1.0 + 0.1 + 1.3 + 0.1 + 1.0 = 3.6 s, which fits before the next call,
// due 4 s after the figure has left. Longer waits here would let the zoom run into that call.
Routine EggBreakGameController::ZoomAndMoveHandRoutine() {
    const auto k = static_cast<std::size_t>(j);
    TweenSystem& tweens = Tweens();
    StopFingertipTweens();
    co_await WaitForSeconds{kSettle};
    if (RotateHand) {
        // One share goes into size, place and turn, so that the three stay in step. A share of 0.5
        // turns the hand for the thumb by about -41 degrees instead of -82.45.
        const float share = ZoomShare(GetRuntime());
        tweens.ScaleTo(RotateHand, PartWay(glm::vec3(1.0f), glm::vec3(kZoomScale), share),
                       Over(kZoomSeconds));
        tweens.MoveTo(RotateHand, PartWay(handInitialPosition, zoomPositions[k], share),
                      Over(kZoomSeconds));
        tweens.RotateBy(RotateHand, {0.0f, 0.0f, rotateAngle[k] * share}, Over(kZoomSeconds));
    }
    co_await WaitForSeconds{kZoomHold};
    StopFingertipTweens();
    co_await WaitForSeconds{kSettle};
    if (fingerTips[k]) Jump(*fingerTips[k]);
    co_await WaitForSeconds{kJumpLasts};
    if (fingerTips[k]) tweens.Stop(*fingerTips[k]);
    SettleFingertip(k);
    co_await WaitForSeconds{kSettle};
    if (RotateHand) {
        // The way back goes to fixed values and does not undo the zoom step by step, so it holds
        // for whatever share was used. It expects a hand that rests at scale 1 with no turn.
        tweens.ScaleTo(RotateHand, glm::vec3(1.0f), Over(kZoomSeconds));
        tweens.MoveTo(RotateHand, handInitialPosition, Over(kZoomSeconds));
        tweens.RotateTo(RotateHand, glm::vec3(0.0f), Over(kZoomSeconds));
    }
    co_await WaitForSeconds{kZoomHold};
    // Stays true from the answer until the hand is back at rest.
    eggClicked = false;
}

void EggBreakGameController::StopFingertipTweens() {
    for (std::size_t k = 0; k < fingerTips.size(); ++k) {
        if (!fingerTips[k]) continue;
        // Stopped before the tip is put back, since a tween still running would carry it off
        // again.
        Tweens().Stop(*fingerTips[k]);
        SettleFingertip(k);
    }
}

// A wobble or jump cut short would leave the egg off its finger.
void EggBreakGameController::SettleFingertip(std::size_t k) {
    if (k < fingerTips.size() && fingerTips[k] && k < tipRestPositions.size())
        fingerTips[k]->SetLocalPosition(tipRestPositions[k]);
}

void EggBreakGameController::Jump(SceneObject& tip) {
    auto* animations = tip.Get<Animations>();
    if (!animations) return;
    animations->halt = false;
    animations->wave = true;
    animations->StartJumpAnimation();
    // The jump is told to stop after 1.2 s, just inside the 1.3 s the zoom routine waits before it
    // puts the tip back.
    animations->StopAfterTime(kJumpStopsAfter);
}

void EggBreakGameController::MoveHandToLeft() {
    const GameState& state = Service<GameState>();
    if (!RotateHand) return;
    glm::vec3 exit = RotateHand->Position();
    // Just x changes, so the hand leaves level: with leftX at -7.4 its pivot goes to -17.4.
    exit.x = state.leftX - kHandExit;
    TweenArgs slide = Over(kHandExitSeconds);
    slide.ease = "easeOutQuad";
    Tweens().MoveTo(RotateHand, exit, slide);
}

void EggBreakGameController::StartWavingHand() {
    auto* waving = RotateHand ? RotateHand->Get<Waving>() : nullptr;
    if (!waving) return;
    waving->StartWave();
    // The wave's 10 s outlast the 8 s slide begun at the same time, so the hand waves all the way
    // out.
    waving->StopWavingAfter(kHandWaveSeconds);
}

void EggBreakGameController::ActivateTrigger() {
    if (trigger) trigger->SetActive(true);
}

const char* EggBreakGameController::NextSceneFor(int draw) {
    // Of the draws 1 to 9 five are odd and four are even, so "scene2" follows five times in nine.
    return draw % 2 == 1 ? "scene2" : "scene3";
}

void EggBreakGameController::LoadNextScene() {
    Random fresh;
    fresh.Seed(GetRandom().NextSeed());
    Scenes().Load(NextSceneFor(fresh.Range(1, kSceneDrawEnd)));
}

void EggBreakGameController::OnDestroy() {
    // Keeps an exception from leaving OnDestroy while the scene is being taken down.
    try {
        StopAllRoutines();
    } catch (...) {
        // The scene is going away; a routine that cannot be stopped goes with it.
    }
}

}  // namespace ff
