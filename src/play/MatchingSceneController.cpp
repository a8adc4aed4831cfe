/*
 * Holds what a matching scene needs from its first picture to its last: shared fields, music, the
 * drawn character set, and the timed ending. DrawCharacterSet has to run before
 * PopulateCharacterSprites, which reads the row it stored, and FindAudioScript before the ending,
 * or the praise stays silent. When objCount reaches 0, ScheduleEndWhenAllMatched queues the
 * closing steps by name, and those names are resolved through the operations defined in the
 * constructor.
 */
#include "play/MatchingSceneController.h"

#include <algorithm>
#include <numeric>

#include "behaviours/AudioObjectScript.h"
#include "behaviours/Waving.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DAL.h"
#include "catalogue/DataTable.h"
#include "catalogue/GameState.h"
#include "menu/MenuButtons.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

// The mix sets the music's level and dips it under the praise; the scene plays it at full.
constexpr float kMusicVolume = 1.0f;
// How far past the left edge the hand slides out, and how long it takes.
constexpr float kHandExit = 10.0f;
constexpr float kHandExitSeconds = 8.0f;

}  // namespace

MatchingSceneController::MatchingSceneController() {
    // Sized up front because PopulateCharacterSprites writes by index and does not grow the lists.
    familyNamesAudio.resize(kMemberCount);
    characterSprites.resize(kMemberCount);
    characterShadows.resize(kMemberCount);

    // The names must match the strings given to Invoke in ScheduleEndWhenAllMatched letter for
    // letter.
    DefineOperation("PlayAppreciationSound", [this] { PlayAppreciationSound(); });
    DefineOperation("ActivateTrigger", [this] { ActivateTrigger(); });
    DefineOperation("MoveHandToLeft", [this] { MoveHandToLeft(); });
    DefineOperation("LoadNextScene", [this] { LoadNextScene(); });
    DefineOperation("StartWavingHand", [this] { StartWavingHand(); });
    DefineOperation("StopWavingHand", [this] { StopWavingHand(); });
}

void MatchingSceneController::BindSharedFields(FieldBinder& binder) {
    binder.Bind("trigger", trigger);
    binder.Bind("hand", hand);
    binder.BindExactly("fingersOnHand", fingersOnHand, 5);
    binder.Bind("RotateHand", RotateHand);
    binder.Bind("Instrumental", Instrumental);
    binder.Bind("snowFlakes", snowFlakes);
    binder.BindExactly("familyNamesAudio", familyNamesAudio, 5);
}

float MatchingSceneController::ViewHalfWidth() const {
    Camera* camera = World().MainCamera();
    // Gives 0 when there is no main camera, so callers must be ready for a view without width.
    return camera ? camera->HalfWidth() : 0.0f;
}

void MatchingSceneController::StartMusic() {
    Camera* camera = World().MainCamera();
    // The music plays from the main camera's own AudioSource; if the camera or the source is
    // absent, the scene goes on without music.
    bgAudioSource = camera ? camera->Object().Get<AudioSource>() : nullptr;
    AudioSource* music = bgAudioSource.Get();
    if (!music) return;
    music->clip = Instrumental;
    music->SetVolume(kMusicVolume);
    music->Play();
}

void MatchingSceneController::DrawCharacterSet() {
    GameState& state = Service<GameState>();
    currentRowSet = DAL::DrawUnseenSet(state, GetLog(), GetRandom());
}

void MatchingSceneController::PopulateCharacterSprites() {
    for (int i = 0; i < kMemberCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Pictures and shadows alternate in the row: member 2 has its picture at the first sprite
        // column + 4 and its shadow at + 5. Without a row each slot is set to null.
        const auto column = kFirstSpriteColumn + 2 * at;
        characterSprites[at] = currentRowSet ? currentRowSet->GetSprite(column) : nullptr;
        characterShadows[at] = currentRowSet ? currentRowSet->GetSprite(column + 1) : nullptr;
    }
}

void MatchingSceneController::FindAudioScript() {
    ObjectRef player = World().Find("AudioObject");
    audioScript = player ? player->Get<audioObjectScript>() : nullptr;
}

void MatchingSceneController::ShowSnowAtChristmas() {
    const GameState& state = Service<GameState>();
    // Only ever switches the snow on; at other times the object stays as the scene set it up.
    if (state.christmas && snowFlakes) snowFlakes->SetActive(true);
}

// Returns the numbers 0 to length - 1 in random order by swapping each place with one picked from
// itself onward. For length 3, picks of 2, 1 and 2 turn {0, 1, 2} into {2, 1, 0}. The pick must
// stay below length, and a length of zero or less gives an empty list.
std::vector<int> MatchingSceneController::GetRandPosOfArrayList(int length, Random& random) {
    std::vector<int> order(static_cast<std::size_t>(std::max(length, 0)));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < length; ++i) {
        const int j = random.Range(i, length);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    return order;
}

void MatchingSceneController::ScheduleEndWhenAllMatched() {
    const GameState& state = Service<GameState>();
    // The count stays at 0 once all are matched, so wavingStarted is what keeps a repeated call
    // from queueing the ending twice.
    if (state.objCount != 0 || wavingStarted) return;
    wavingStarted = true;
    // All delays count from this moment, not from one another. The slide begins at 2.3 s and lasts
    // 8 s, so it ends at 10.3 s, just after the waving stops at 10 s; the next scene loads at 18
    // s.
    Invoke("PlayAppreciationSound", 1.0);
    Invoke("ActivateTrigger", 1.4);
    Invoke("MoveHandToLeft", 2.3);
    Invoke("StartWavingHand", 2.3);
    Invoke("StopWavingHand", 10.0);
    Invoke("LoadNextScene", 18.0);
}

void MatchingSceneController::StartWavingHand() {
    if (auto* waving = RotateHand ? RotateHand->Get<Waving>() : nullptr) waving->StartWave();
}

void MatchingSceneController::StopWavingHand() {
    if (auto* waving = RotateHand ? RotateHand->Get<Waving>() : nullptr) waving->wave = false;
}

void MatchingSceneController::PlayAppreciationSound() {
    // The script is looked up again through its reference, as it may be gone by the time the
    // delayed call comes.
    if (auto* script = audioScript.Get()) script->PlayAppreciation();
}

void MatchingSceneController::ActivateTrigger() {
    if (trigger) trigger->SetActive(true);
}

void MatchingSceneController::MoveHandToLeft() {
    const GameState& state = Service<GameState>();
    if (!RotateHand) return;
    glm::vec3 exit = RotateHand->Position();
    // Only x changes, so the hand leaves at its present height and depth. With leftX at -8 it ends
    // at -18.
    exit.x = state.leftX - kHandExit;
    TweenArgs slide;
    slide.time = kHandExitSeconds;
    slide.ease = "easeOutQuad";
    // Characters that SitOnTargetAndRideHand has hung on an object moved by this tween travel out
    // with it.
    Tweens().MoveTo(RotateHand, exit, slide);
}

void MatchingSceneController::LoadNextScene() {
    MenuButtons::LoadRandomPlayScene(Scenes(), GetRandom(), GetLog());
}

void MatchingSceneController::OnDestroy() {
    try {
        StopAllRoutines();
    } catch (...) {
        // The scene is going away; a routine that cannot be stopped goes with it.
    }
}

}  // namespace ff
