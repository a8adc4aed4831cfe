/*
 * Stages a scene in which family members wave, their heads fly to slots at the left, and a hand
 * then appears and the heads become draggable. Start picks the ice cream or lollipop set, shuffles
 * the slots and starts InstantiateOverTime, which runs the timed steps. The heads, sprites, names
 * and clips are parallel lists tied together by the member index, and objectsOrder maps a member
 * to its slot.
 */
#include "play/Controller2.h"

#include "behaviours/Waving.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DataTable.h"
#include "catalogue/FamilyTexts.h"
#include "catalogue/GameState.h"
#include "platform/core/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/ColliderSwitch.h"
#include "play/Draggable.h"

namespace ff {

namespace {

void SetPicture(const ObjectRef& object, const Sprite& picture) {
    if (!object) return;
    if (auto* sprite = object->Get<SpriteRenderer>()) sprite->sprite = picture;
}

void SetClip(const ObjectRef& object, const ClipRef& clip) {
    if (!object) return;
    if (auto* source = object->Get<AudioSource>()) source->clip = clip;
}

}  // namespace

Controller2::Controller2() {
    fingerNamesAudio.resize(kMemberCount);
    familyObjects.resize(kMemberCount);
    alignPositions = {{-5.0f, -3.0f, -0.5f},
                      {-1.96f, -3.0f, -0.5f},
                      {0.9f, -3.0f, -0.5f},
                      {3.6f, -3.0f, -0.5f},
                      {6.0f, -3.0f, -0.5f}};
}

void Controller2::Fields(FieldBinder& binder) {
    BindSharedFields(binder);
    // One member index runs through these lists side by side, so a list of another length would
    // pair the wrong parts or be read past its end.
    binder.BindExactly("iceCreamFamilyHeads", iceCreamFamilyHeads, 5);
    binder.BindExactly("lolliPopFamilyHeads", lolliPopFamilyHeads, 5);
    binder.BindExactly("iceCreamsticks", iceCreamsticks, 5);
    binder.BindExactly("lolliPopsticks", lolliPopsticks, 5);
    binder.BindExactly("fingerNamesAudio", fingerNamesAudio, 5);
}

void Controller2::Awake() {
    GameState& state = Service<GameState>();
    state.objCount = kMemberCount;
    state.isSnapped = true;
    characterNames = FingerNameList();
    if (hand) hand->SetActive(false);
}

void Controller2::Start() {
    GameState& state = Service<GameState>();
    StartMusic();
    // leftX must be set before BuildInitialPositions, which reads it back from GameState.
    state.leftX = kLeftInset - ViewHalfWidth();
    BuildInitialPositions();
    objectsOrder = GetRandPosOfArrayList(kMemberCount, GetRandom());
    DrawCharacterSet();
    // Without a row set the category is empty and the lollipops are used. A category such as
    // "icecream2" picks the ice creams, since find accepts the word anywhere in the text.
    const std::string category =
        currentRowSet ? currentRowSet->GetText(kCategoryColumn) : std::string();
    if (category.find("icecream") != std::string::npos) {
        familyHeads = iceCreamFamilyHeads;
        sticks = iceCreamsticks;
    } else {
        familyHeads = lolliPopFamilyHeads;
        sticks = lolliPopsticks;
    }
    PopulateCharacterSprites();
    // One easing is drawn here for the whole family, so the heads fly alike.
    x = GetRandom().Range(0, static_cast<int>(kEasytypes.size()));
    StartRoutine("InstantiateOverTime", InstantiateOverTime());
    state.currentScene = "scene2";
    ShowSnowAtChristmas();
    FindAudioScript();
}

void Controller2::BuildInitialPositions() {
    const GameState& state = Service<GameState>();
    const float leftX = state.leftX;
    // The slots hang off the left edge and so follow the view's width: three in the first column,
    // two in the second at heights between them.
    initialPositions = {{leftX + kFirstColumn, 3.8f, kSlotDepth},
                        {leftX + kFirstColumn, 0.6f, kSlotDepth},
                        {leftX + kFirstColumn, -2.65f, kSlotDepth},
                        {leftX + kSecondColumn, 1.9f, kSlotDepth},
                        {leftX + kSecondColumn, -1.4f, kSlotDepth}};
}

// The members come on one a frame, wave, and their heads fly to their slots
// once the wave is over; the sticks go while the heads are still flying, and
// the hand comes once they have landed.
Routine Controller2::InstantiateOverTime() {
    co_await WaitForSeconds{kStagingDelay};
    for (std::size_t i = 0; i < familyHeads.size(); ++i) {
        PlaceHolder(i);
        DressHead(i);
        WaveHolder(i);
        FlyToSlot(i);
        co_await EndOfFrame{};
    }
    // This wait counts from after the last head is staged, while a head's flight delay starts in
    // its own frame, so the first head leaves a few frames before the fifth.
    co_await WaitForSeconds{fingerWavingTime + kSticksAfterWave};
    disableSticks();
    co_await WaitForSeconds{kHandAfterSticks};
    EnableHand();
    enableDraggableScript();
}

void Controller2::PlaceHolder(std::size_t i) {
    SceneObject* holder = familyHeads[i]->Parent();
    // A head without a parent stands in as its own holder, so the later steps still have an object
    // to place and wave.
    familyObjects[i] = holder ? holder->shared_from_this() : familyHeads[i];
    familyObjects[i]->SetPosition(alignPositions[i]);
}

void Controller2::DressHead(std::size_t i) {
    const ObjectRef& head = familyHeads[i];
    SetPicture(head, characterSprites[i]);
    head->SetName(characterNames[i]);
    SetClip(head, familyNamesAudio[i]);
    RenewCollider(*head);
    // Touchable at once, so a touch before it can be dragged makes it giggle;
    // the drag itself stays off until the hand is shown.
    SwitchCollider(*head, true);
}

void Controller2::WaveHolder(std::size_t i) {
    familyObjects[i]->SetActive(true);
    if (auto* waving = familyObjects[i]->Get<Waving>()) {
        waving->StartWave();
        waving->StopWavingAfter(fingerWavingTime);
    }
}

void Controller2::FlyToSlot(std::size_t i) {
    TweenArgs flight;
    flight.time = kFlightSeconds;
    flight.delay = fingerWavingTime + kFlightAfterWave;
    flight.ease = kEasytypes[static_cast<std::size_t>(x)];
    // With objectsOrder[0] at 2, head 0 goes to the third slot, the lowest of the first column.
    const auto slot = static_cast<std::size_t>(objectsOrder[i]);
    Tweens().MoveTo(familyHeads[i], initialPositions[slot], flight);
}

void Controller2::disableSticks() {
    for (auto& stick : sticks)
        if (stick) stick->SetActive(false);
}

void Controller2::EnableHand() {
    // Both limits are needed: the hand may list fewer fingers than there are members, and extra
    // fingers have no shadow to show.
    for (std::size_t i = 0; i < fingersOnHand.size() && i < kMemberCount; ++i) {
        SetPicture(fingersOnHand[i], characterShadows[i]);
        SetClip(fingersOnHand[i], fingerNamesAudio[i]);
    }
    if (hand) hand->SetActive(true);
}

void Controller2::enableDraggableScript() {
    // The heads are reached through their sticks, which are inactive by now but still have their
    // parents. A null stick, or one without a parent, is skipped.
    for (auto& stick : sticks) {
        SceneObject* head = stick ? stick->Parent() : nullptr;
        if (!head) continue;
        if (auto* draggable = head->Get<Draggable>()) draggable->enabled = true;
        SwitchCollider(*head, true);
    }
}

void Controller2::Update() {
    ScheduleEndWhenAllMatched();
}

}  // namespace ff
