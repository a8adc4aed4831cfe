/*
 * Runs one visit to the egg-fall scene. Awake picks the kind of egg and hides the hand; Start
 * works out the landing slots and draws the set, then launches two routines that run side by side,
 * one dropping the eggs and bringing in the hand, the other shaking eggs as a hint. Both use
 * shuffled, the random order in which the eggs fall, while familyObjects keeps the member order.
 * The slots depend on leftX and correction, so those are set first.
 */
#include "play/EggFallGameController.h"

#include "catalogue/CatalogueColumns.h"
#include "catalogue/FamilyTexts.h"
#include "catalogue/GameState.h"
#include "platform/core/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/EggBreakController.h"

namespace ff {

namespace {

// In 4 visits out of 10 every egg is a chocolate egg.
constexpr int kChocolateDraws = 10;
// Inclusive bound: of the draws 0 to 9, the four values 0, 1, 2 and 3 give chocolate eggs.
constexpr int kChocolateBelowOrAt = 3;
const glm::vec3 kHintShake{0.2f, 0.1f, 0.0f};
constexpr float kHintSeconds = 0.5f;

SpriteRenderer* SpriteOf(const ObjectRef& object) {
    return object ? object->Get<SpriteRenderer>() : nullptr;
}

}  // namespace

EggFallGameController::EggFallGameController() {
    // Gives each finger a slot from the start, because EnableHandRoutine indexes this list by
    // finger without checking its size.
    fingerNamesAudio.resize(kMemberCount);
}

void EggFallGameController::Fields(FieldBinder& binder) {
    binder.Bind("trigger", trigger);
    binder.Bind("hand", hand);
    binder.Bind("RotateHand", RotateHand);
    binder.BindExactly("fingersOnHand", fingersOnHand, 5);
    binder.Bind("Instrumental", Instrumental);
    binder.Bind("snowFlakes", snowFlakes);
    binder.BindExactly("familyObjects", familyObjects, 5);
    binder.Bind("effFallingClip", effFallingClip);
    binder.BindExactly("fingerNamesAudio", fingerNamesAudio, 5);
    binder.BindExactly("chocolateEggPieces", chocolateEggPieces, 3);
    binder.Bind("chocolateEgg", chocolateEgg);
}

// Both limits are strict: 16:9 (about 1.78) gives 0.8, 16:10 (1.6) gives 0.6, and exactly 1.5 or
// 4:3 gives 0.
float EggFallGameController::CorrectionFor(float aspect) {
    if (aspect > 1.7f) return 0.8f;
    if (aspect > 1.5f) return 0.6f;
    return 0.0f;
}

void EggFallGameController::Awake() {
    GameState& state = Service<GameState>();
    state.objCount = kMemberCount;
    state.isSnapped = true;
    sprites = FingerNameList();
    if (auto* picture = SpriteOf(hand)) picture->visible = false;
    chocolate = GetRandom().Range(0, kChocolateDraws) <= kChocolateBelowOrAt;
    if (chocolate) ChangeToChocolate();
}

void EggFallGameController::ChangeToChocolate() {
    for (const ObjectRef& egg : familyObjects) {
        if (auto* picture = SpriteOf(egg)) picture->sprite = chocolateEgg;
        if (auto* breakable = egg ? egg->Get<EggBreakController>() : nullptr)
            breakable->eggPieceSprites = chocolateEggPieces;
    }
}

void EggFallGameController::Start() {
    GameState& state = Service<GameState>();
    correction = CorrectionFor(state.aspect);
    StartMusic();
    state.leftX = kLeftInset - ViewHalfWidth();
    BuildInitialPositions();
    DrawCharacterSet();
    PopulateCharacterSprites();
    StartRoutine("EggsFallingRoutine", EggsFallingRoutine());
    StartRoutine("EggBreakHint", EggBreakHint());
    state.currentScene = "scene2";
    ShowSnowAtChristmas();
    FindAudioScript();
}

// Slots run from the bottom up, alternating between the two columns. Slot i takes the i-th egg of
// shuffled, so the first egg lands lowest and later ones come to rest above it.
void EggFallGameController::BuildInitialPositions() {
    const GameState& state = Service<GameState>();
    const float x = state.leftX + correction;
    initialPositions = {{x + kFirstColumn, -2.5f, kSlotDepth},
                        {x + kSecondColumn, -1.4f, kSlotDepth},
                        {x + kFirstColumn, 0.6f, kSlotDepth},
                        {x + kSecondColumn, 1.9f, kSlotDepth},
                        {x + kFirstColumn, 3.8f, kSlotDepth}};
}

Routine EggFallGameController::EggsFallingRoutine() {
    FillEggs();
    ShuffleEggs();
    // Not awaited: the hand's wait starts together with the drops, so the hand arrives while eggs
    // are still falling.
    StartRoutine("EnableAndMoveMemberRoutine", EnableAndMoveMemberRoutine());
    co_await WaitForSeconds{kHandAfterEggs};
    StartRoutine("EnableHandRoutine", EnableHandRoutine());
}

// Egg k holds member k and bears its finger's name, which is how the drag
// finds the shadow it belongs on.
void EggFallGameController::FillEggs() {
    for (std::size_t k = 0; k < familyObjects.size() && k < sprites.size(); ++k) {
        const ObjectRef& egg = familyObjects[k];
        if (!egg) continue;
        if (auto* breakable = egg->Get<EggBreakController>())
            breakable->character = characterSprites[k];
        egg->SetName(sprites[k]);
    }
}

// Five draws, each a uniformly random egg among those left.
void EggFallGameController::ShuffleEggs() {
    // Drawing from a copy and erasing each pick uses every egg exactly once, and leaves
    // familyObjects in member order. Range's upper bound is exclusive, so the shrinking size
    // always yields a valid index.
    std::vector<ObjectRef> left = familyObjects;
    shuffled.clear();
    Random& random = GetRandom();
    while (!left.empty()) {
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(left.size())));
        shuffled.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

Routine EggFallGameController::EnableAndMoveMemberRoutine() {
    // Each turn takes 0.4 s in all, 0.1 before the clip and 0.3 after, so drops begin at about 0,
    // 0.4, 0.8, 1.2 and 1.6 s. A fall lasts 0.6 s, so neighbouring falls overlap. An empty
    // reference still uses up its slot and its time.
    for (std::size_t i = 0; i < shuffled.size() && i < initialPositions.size(); ++i) {
        DropEgg(i);
        co_await WaitForSeconds{kFallingClipAfter};
        if (auto* source = shuffled[i] ? shuffled[i]->Get<AudioSource>() : nullptr)
            source->PlayOneShot(effFallingClip);
        co_await WaitForSeconds{kEggInterval - kFallingClipAfter};
    }
}

void EggFallGameController::DropEgg(std::size_t i) {
    const ObjectRef& egg = shuffled[i];
    if (!egg) return;
    // The egg is placed on its slot first, as the tween's end point; MoveFrom then brings it down
    // from 10 units higher, for slot 0 from y 7.5 to -2.5.
    egg->SetPosition(initialPositions[i]);
    TweenArgs fall;
    fall.time = kFallSeconds;
    fall.ease = "spring";
    Tweens().MoveFrom(egg, initialPositions[i] + glm::vec3(0.0f, kFallHeight, 0.0f), fall);
    egg->SetActive(true);
}

Routine EggFallGameController::EnableHandRoutine() {
    if (RotateHand) {
        TweenArgs slide;
        slide.time = kHandSlideSeconds;
        Tweens().MoveFrom(RotateHand, RotateHand->Position() + glm::vec3(kHandSlide, 0.0f, 0.0f),
                          slide);
    }
    if (auto* picture = SpriteOf(hand)) picture->visible = true;
    co_await WaitForSeconds{kFingersAfterHand};
    // The shadows start 0.5 s into the hand's 0.8 s slide, then follow 0.2 s apart, so the first
    // two appear while it is still moving.
    for (std::size_t k = 0; k < fingersOnHand.size() && k < kMemberCount; ++k) {
        if (auto* picture = SpriteOf(fingersOnHand[k])) picture->sprite = characterShadows[k];
        if (auto* source = fingersOnHand[k] ? fingersOnHand[k]->Get<AudioSource>() : nullptr)
            source->clip = fingerNamesAudio[k];
        co_await WaitForSeconds{kFingerInterval};
    }
}

Routine EggFallGameController::EggBreakHint() {
    co_await WaitForSeconds{kFirstHint};
    Random& random = GetRandom();
    // anyEggBreak is read only between shakes, so a shake already under way finishes. An empty
    // shuffled ends the loop, which also keeps the random range from being empty.
    while (!anyEggBreak && !shuffled.empty()) {
        const auto pick =
            static_cast<std::size_t>(random.Range(0, static_cast<int>(shuffled.size())));
        TweenArgs shake;
        shake.time = kHintSeconds;
        if (shuffled[pick]) Tweens().ShakePosition(shuffled[pick], kHintShake, shake);
        co_await WaitForSeconds{kHintSeconds};
        // The shake's own time is taken off, so hints begin every 3.5 s: at about 3, 6.5 and 10 s.
        co_await WaitForSeconds{kHintInterval - kHintSeconds};
    }
}

void EggFallGameController::Update() {
    ScheduleEndWhenAllMatched();
}

}  // namespace ff
