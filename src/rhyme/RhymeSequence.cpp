// The master sequence of a rhyme scene: the music, the title with the five
// characters, the call of each member, the hand's slow rocking between calls,
// and the farewell that ends in the next rhyme scene.

#include "behaviours/SlowWaving.h"
#include "behaviours/Waving.h"
#include "catalogue/FamilyTexts.h"
#include "catalogue/GameState.h"
#include "menu/MenuButtons.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "platform/scene/Ui.h"
#include "rhyme/RhymeControllerBase.h"

namespace ff {

namespace {

// Gives the parent that is moved and switched as a whole, or null when the picture is unset or has
// no parent; callers test for that.
ObjectRef HolderOf(const ObjectRef& picture) {
    if (!picture || !picture->Parent()) return nullptr;
    return picture->Parent()->Ref();
}

// Does nothing for a null object or one without Waving, so callers need not check first.
void WaveFor(const ObjectRef& object, float seconds) {
    if (!object) return;
    if (auto* waving = object->Get<Waving>()) {
        waving->StartWave();
        waving->StopWavingAfter(seconds);
    }
}

}  // namespace

Routine RhymeControllerBase::PlaySong() {
    Camera* camera = World().MainCamera();
    bgAudioSource = camera ? camera->Object().Get<AudioSource>() : nullptr;
    // Must run before the clip is chosen: a full set of recorded lines means the band alone plays,
    // otherwise the baked song with its own voice.
    ChooseRecordedLines();
    if (auto* music = bgAudioSource.Get()) {
        music->clip = recordedLines.empty() ? fingerFamilySong : bandClip;
        music->Play();
    } else {
        co_return;
    }
    // The wait is the baked song's length even when the band plays. Without that clip it is 0, and
    // the instrumental follows with no pause.
    co_await WaitForSeconds{fingerFamilySong ? fingerFamilySong->Length() : 0.0};
    // The song is long: the camera may have gone meanwhile.
    if (auto* music = bgAudioSource.Get()) {
        music->clip = instrumentalClip;
        music->Play();
    }
}

Routine RhymeControllerBase::MasterController() {
    PopulateCharacterSprites();
    fingerIndex = 0;
    // Called once the sprites are filled and fingerIndex is 0, so an override may use both.
    OnCharactersReady();

    ShowTitle();
    // Runs beside this routine, so the title wait counts from the same moment as the characters'
    // entrance.
    StartRoutine("EnableFingerSetsPlay", EnableFingerSetsPlay());
    co_await WaitForSeconds{pace.titleWait};

    // The loop counts in the member field itself because SetLyrics, PlayCharacter and the egg
    // breaking read it. One turn lasts 0.5 s plus turnWait, 0.5 + 7.8 = 8.3 s in the plain scene.
    // After the loop the field equals kMemberCount and is no longer a valid index.
    for (; fingerIndex < kMemberCount; ++fingerIndex) {
        fingerSet = HolderOf(fingerSets[static_cast<std::size_t>(fingerIndex)]);
        PlayCharacter();
        co_await WaitForSeconds{0.5};
        HandSlowRotation();
        co_await WaitForSeconds{pace.turnWait};
    }

    ClearLabel();
    if (fingerSet) fingerSet->SetActive(false);
    co_await WaitForSeconds{0.8};
    // The hand's move takes 8 s and its waving starts 0.2 s later for another 8 s; the waits that
    // follow add up to 12.5 s, so both end before the next scene loads.
    MoveHandToLeft();
    co_await WaitForSeconds{0.2};
    StartWavingHand();
    co_await WaitForSeconds{0.3};
    ActivateTrigger();
    co_await WaitForSeconds{12.0};
    MenuButtons::LoadRandomRhymeScene(Scenes(), GetRandom(), GetLog());
}

Routine RhymeControllerBase::EnableFingerSetsPlay() {
    // Drawn once before the loop, so all the characters slide off with the same easing.
    const int x = GetRandom().Range(0, static_cast<int>(kEasytypes.size()));
    const std::string ease(kEasytypes[static_cast<std::size_t>(x)]);
    for (int i = 0; i < kMemberCount; ++i) {
        const auto member = static_cast<std::size_t>(i);
        const ObjectRef& picture = fingerSets[member];
        ObjectRef holder = HolderOf(picture);
        // A picture named at the top of the scene has no holder to slide in with: left out.
        if (!holder) continue;
        // Placed before it is switched on, so the holder does not show at its old position first.
        holder->SetPosition(alignPositions[member]);
        Tweens().FadeFrom(picture, 0.0f, TweenArgs{.time = 0.5f});
        holder->SetActive(true);
        if (auto* renderer = picture->Get<SpriteRenderer>())
            renderer->sprite = characterSprites[member];
        // Later characters stop sooner: at the plain pace character 0 waves for 6.0 s and
        // character 3 for 5.4 s, none longer than the 6 s before its slide.
        WaveFor(holder, pace.titleWaveBase - 0.2f * static_cast<float>(i));
        Tweens().MoveTo(
            holder, {-15.0f, holder->Position().y, 0.0f},
            TweenArgs{.time = pace.titleSlideTime, .delay = pace.titleSlideDelay, .ease = ease});
        // Brings in one character a frame rather than all at once.
        co_await EndOfFrame{};
    }
}

void RhymeControllerBase::PlayCharacter() {
    const GameState& state = Service<GameState>();
    SetLyrics(1);
    SingRecordedLine(QuestionOf(fingerIndex), fingerIndex);
    // Without a holder the lyric and the recorded line still go ahead; only the entrance and
    // HereIamAnimation are left out.
    if (!fingerSet) return;
    fingerSet->SetActive(true);
    // Only x changes, to the left edge mark plus the correction; the holder keeps its height.
    const glm::vec3 target{state.leftX + correction, fingerSet->Position().y, 0.0f};
    WaveFor(fingerSet, 4.0f);
    TweenSystem& tweens = Tweens();
    tweens.MoveTo(fingerSet, target, TweenArgs{.time = 0.5f});
    tweens.ScaleTo(fingerSet, glm::vec3(1.2f), TweenArgs{.time = 0.8f});
    StartRoutine("HereIamAnimation", HereIamAnimation());
}

TextLabel* RhymeControllerBase::Label() const {
    return lyricsGo ? lyricsGo->Get<TextLabel>() : nullptr;
}

void RhymeControllerBase::ShowTitle() {
    if (TextLabel* label = Label()) {
        label->SetText(kTitle);
        label->SetFontSize(kTitleFontSize);
        label->SetAlignment(TextAlign::MiddleCenter);
    }
}

// 1 shows the question of the member at fingerIndex, which must be a valid index; any other value
// shows the shared answer. The answer sets no font size and so keeps the one the question set.
void RhymeControllerBase::SetLyrics(int first) {
    TextLabel* label = Label();
    if (!label) return;
    if (first == 1) {
        label->SetText(std::string(kLyrics[static_cast<std::size_t>(fingerIndex)]));
        label->SetAlignment(TextAlign::MiddleRight);
        label->SetFontSize(kLyricFontSize);
    } else {
        label->SetAlignment(TextAlign::MiddleCenter);
        label->SetText(kAnswer);
    }
}

void RhymeControllerBase::ClearLabel() {
    if (TextLabel* label = Label()) label->SetText("");
}

void RhymeControllerBase::HandSlowRotation() {
    // The identity rotation, w first: it clears any tilt left on the hand, so each rocking starts
    // upright. The 2.9 s of rocking end well within turnWait.
    RotateHand->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* slow = RotateHand->Get<SlowWaving>()) {
        slow->wave = true;
        slow->halt = false;
        slow->StopWavingAfter(2.9f);
    }
}

void RhymeControllerBase::MoveHandToLeft() {
    const GameState& state = Service<GameState>();
    const glm::vec3 now = RotateHand->Position();
    // Aims 10 units beyond the left edge mark, keeping height and depth.
    Tweens().MoveTo(RotateHand, {state.leftX - 10.0f, now.y, now.z},
                    TweenArgs{.time = 8.0f, .ease = "easeOutQuad"});
}

void RhymeControllerBase::StartWavingHand() {
    WaveFor(RotateHand, 8.0f);
}

void RhymeControllerBase::ActivateTrigger() {
    if (trigger) trigger->SetActive(true);
}

}  // namespace ff
