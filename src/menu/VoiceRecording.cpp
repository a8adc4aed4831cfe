/*
 * Runs the recording screen as a small state machine: idle, counting down, recording, then idle
 * again. Record only arms the countdown; Update, called each frame, watches stepEnd and moves on
 * to StartCapture and later EndRecording, which hands the sound to RecordedVoices. The buttons
 * that choose, play or delete do nothing unless the step is idle, so the chosen line cannot change
 * under a running recording. While idle and visible, Update also polls the check box and redraws
 * the line's status.
 */
#include "menu/VoiceRecording.h"

#include <algorithm>
#include <cmath>

#include "catalogue/ChildOptions.h"
#include "catalogue/GameState.h"
#include "catalogue/RecordedVoices.h"
#include "platform/media/AudioCapture.h"
#include "platform/media/AudioMix.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

// A voice close to the microphone peaks near full scale; its root mean square sits near this.
constexpr float kLoudVoiceRms = 0.3f;

// Summed in double so that many small squares are not lost to rounding. An empty frame counts as
// silence, which also avoids dividing by zero.
float RootMeanSquare(const std::vector<float>& samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace

VoiceRecording::VoiceRecording() {
    DefineOperation("ShowVoiceCanvas", [this] { ShowVoiceCanvas(); });
    DefineOperation("HideVoiceCanvas", [this] { HideVoiceCanvas(); });
    DefineOperation("PreviousLine", [this] { PreviousLine(); });
    DefineOperation("NextLine", [this] { NextLine(); });
    DefineOperation("Record", [this] { Record(); });
    DefineOperation("PlayRecording", [this] { PlayRecording(); });
    DefineOperation("PlaySung", [this] { PlaySung(); });
    DefineOperation("DeleteLine", [this] { DeleteLine(); });
    DefineOperation("DeleteAll", [this] { DeleteAll(); });
}

void VoiceRecording::Fields(FieldBinder& binder) {
    binder.Bind("voiceCanvas", voiceCanvas);
    binder.Bind("settingsCanvas", settingsCanvas);
    binder.Bind("wordsLabel", wordsLabel);
    binder.Bind("lineLabel", lineLabel);
    binder.Bind("statusLabel", statusLabel);
    binder.Bind("countdownLabel", countdownLabel);
    binder.Bind("meterFill", meterFill);
    binder.Bind("switchUI", switchUI);
    binder.Bind("audioSource", audioSource);
}

// Null when the service is not registered, so callers test the result and the screen still works
// without it.
RecordedVoices* VoiceRecording::Voices() const {
    const ServiceDirectory& services = GetRuntime().Services();
    return services.Has<RecordedVoices>() ? &services.Get<RecordedVoices>() : nullptr;
}

AudioCapture* VoiceRecording::Capture() const {
    const ServiceDirectory& services = GetRuntime().Services();
    return services.Has<AudioCapture>() ? &services.Get<AudioCapture>() : nullptr;
}

void VoiceRecording::ShowVoiceCanvas() {
    // ShowMeter overwrites this width, so the full width is read once, before the first draw.
    // Reading it again on a later opening would take the shrunken bar for the full one.
    if (meterFill && meterWidth <= 0)
        if (auto* ui = meterFill->Get<UiElement>()) meterWidth = ui->size.x;
    // The box takes the stored switch before Update first polls it; otherwise ReadSwitch would
    // save the box's stale state as the parents' choice.
    if (RecordedVoices* voices = Voices(); voices && switchUI)
        if (auto* box = switchUI->Get<CheckBox>()) box->isOn = voices->SwitchedOn();
    if (settingsCanvas) settingsCanvas->SetActive(false);
    if (voiceCanvas) voiceCanvas->SetActive(true);
    step = Step::kIdle;
    level = 0;
    ShowLine();
    ShowMeter();
    SetLabel(countdownLabel, "");
}

// Leaving early abandons the take: the microphone is closed and the mix restored, but nothing is
// passed to Keep. A countdown is simply cancelled.
void VoiceRecording::HideVoiceCanvas() {
    if (step == Step::kRecording) StopCapture();
    step = Step::kIdle;
    ReadSwitch();
    if (voiceCanvas) voiceCanvas->SetActive(false);
    if (settingsCanvas) settingsCanvas->SetActive(true);
}

void VoiceRecording::Choose(int offset) {
    if (step != Step::kIdle) return;
    const int count = static_cast<int>(kVoiceLines.size());
    // Adding count keeps the left side of % from going negative: with 5 lines, stepping back from
    // 0 gives (0 - 1 + 5) % 5 = 4. The enumerator's value serves as the index into kVoiceLines.
    const int next = (static_cast<int>(chosen) + offset + count) % count;
    chosen = kVoiceLines[static_cast<std::size_t>(next)];
    ShowLine();
}

void VoiceRecording::PreviousLine() {
    Choose(-1);
}

void VoiceRecording::NextLine() {
    Choose(1);
}

void VoiceRecording::Record() {
    if (step != Step::kIdle) return;
    if (!Capture()) {
        ShowStatus("No microphone: this device cannot record");
        return;
    }
    step = Step::kCountingDown;
    stepEnd = Time() + kCountdownSeconds;
    ShowStatus("Get ready to sing or speak the line");
}

void VoiceRecording::StartCapture() {
    std::string error;
    AudioCapture* capture = Capture();
    if (!capture || !capture->Open(kCaptureRate, error)) {
        GetLog().Write("The microphone cannot be opened: " + error);
        step = Step::kIdle;
        SetLabel(countdownLabel, "");
        ShowStatus("The microphone cannot be opened");
        return;
    }
    // Starts empty at the rate the microphone was opened with, dropping whatever an abandoned take
    // left behind.
    heard = MonoSound{{}, kCaptureRate};
    step = Step::kRecording;
    // The microphone hears the parent, not the menu's music.
    SetMix(MixOf(false, Service<GameState>().soundOn, Service<GameState>().childOptions));
    stepEnd = Time() + kRecordSeconds;
    ShowStatus("Recording...");
}

void VoiceRecording::TakeSound() {
    AudioCapture* capture = Capture();
    if (!capture) return;
    std::vector<float> frame = capture->Take(DeltaTime());
    // A frame with a root mean square of 0.15 gives 0.15 / 0.3 = 0.5, half the meter; anything
    // from 0.3 up fills it.
    level = std::min(1.0f, RootMeanSquare(frame) / kLoudVoiceRms);
    heard.samples.insert(heard.samples.end(), frame.begin(), frame.end());
    ShowMeter();
}

// Every way out of recording must pass here, or the microphone stays open and the music stays
// muted. The mix is rebuilt from the game state, so music the player had turned off stays off.
void VoiceRecording::StopCapture() {
    if (AudioCapture* capture = Capture()) capture->Close();
    const GameState& state = Service<GameState>();
    SetMix(MixOf(state.musicOn, state.soundOn, state.childOptions));
}

void VoiceRecording::EndRecording() {
    StopCapture();
    // Idle must be set before ShowLine below, which leaves the status text alone during any other
    // step.
    step = Step::kIdle;
    level = 0;
    ShowMeter();
    SetLabel(countdownLabel, "");
    if (RecordedVoices* voices = Voices()) voices->Keep(chosen, heard);
    heard = MonoSound{};
    ShowLine();
}

void VoiceRecording::Update() {
    if (step == Step::kIdle) {
        if (voiceCanvas && voiceCanvas->ActiveInHierarchy()) {
            ReadSwitch();
            ShowLine();
        }
        return;
    }
    const double left = stepEnd - Time();
    // Taken before the time check, so the last frame's sound is still part of the recording.
    if (step == Step::kRecording) TakeSound();
    // Rounded up, so 2.4 seconds left reads 3 and 0 appears only when the time is over.
    SetLabel(countdownLabel, std::to_string(static_cast<int>(std::ceil(std::max(0.0, left)))));
    if (left > 0) return;
    if (step == Step::kCountingDown)
        StartCapture();
    else
        EndRecording();
}

void VoiceRecording::PlayRecording() {
    if (RecordedVoices* voices = Voices()) Play(voices->Recording(chosen));
}

void VoiceRecording::PlaySung() {
    if (RecordedVoices* voices = Voices()) Play(voices->Sung(chosen));
}

void VoiceRecording::Play(const ClipRef& clip) {
    if (!clip || step != Step::kIdle) return;
    if (!audioSource) return;
    if (auto* source = audioSource->Get<AudioSource>()) source->PlayOneShot(clip);
}

void VoiceRecording::DeleteLine() {
    if (step != Step::kIdle) return;
    if (RecordedVoices* voices = Voices()) voices->Delete(chosen);
    ShowLine();
}

void VoiceRecording::DeleteAll() {
    if (step != Step::kIdle) return;
    if (RecordedVoices* voices = Voices()) voices->DeleteAll();
    ShowLine();
}

void VoiceRecording::ReadSwitch() {
    RecordedVoices* voices = Voices();
    if (!voices || !switchUI) return;
    const auto* box = switchUI->Get<CheckBox>();
    // Called every idle frame, so the switch is written only when the box differs from it.
    if (box && box->isOn != voices->SwitchedOn()) voices->SetSwitch(box->isOn, Prefs());
}

void VoiceRecording::ShowLine() {
    const auto index = static_cast<std::size_t>(chosen);
    SetLabel(lineLabel,
             "Line " + std::to_string(index + 1) + " of " + std::to_string(kVoiceLines.size()));
    SetLabel(wordsLabel, std::string(VoiceLineWords(chosen)));
    if (step != Step::kIdle) return;
    const RecordedVoices* voices = Voices();
    if (!voices)
        ShowStatus("Recording is not available");
    else if (voices->IsSinging(chosen))
        ShowStatus("Recorded: putting it on the tune...");
    else if (voices->Sung(chosen))
        ShowStatus("Recorded and ready to sing");
    else if (voices->HasRecording(chosen))
        ShowStatus("Recorded, but it could not be sung");
    else
        ShowStatus("Not recorded yet: the game's voice sings it");
}

void VoiceRecording::ShowStatus(const std::string& text) {
    SetLabel(statusLabel, text);
}

void VoiceRecording::ShowMeter() {
    if (!meterFill) return;
    // Silence still leaves a bar one unit wide.
    if (auto* ui = meterFill->Get<UiElement>()) ui->size.x = std::max(1.0f, meterWidth * level);
}

void VoiceRecording::SetLabel(const ObjectRef& object, const std::string& text) {
    if (!object) return;
    // Unchanged text is skipped because ShowLine runs every idle frame.
    if (auto* label = object->Get<TextLabel>(); label && label->Text() != text)
        label->SetText(text);
}

}  // namespace ff
