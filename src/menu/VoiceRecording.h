// The parents' recording screen, opened from the settings panel behind the parents' gate:
// one line at a time, a countdown, a few seconds of recording with a level meter, the
// play-back of the spoken and the sung line, deleting one line or all, and the switch that
// has the game sing with the recorded voice. Nothing here is reachable without the gate.
#pragma once

#include <string>

#include "catalogue/VoiceLines.h"
#include "platform/media/AudioClip.h"
#include "platform/media/MonoWav.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class AudioCapture;
class RecordedVoices;

class VoiceRecording final : public Behaviour {
  public:
    VoiceRecording();
    static constexpr const char* kTypeName = "VoiceRecording";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Update() override;

    void ShowVoiceCanvas();
    void HideVoiceCanvas();
    void PreviousLine();
    void NextLine();
    // Counts down, then records the chosen line for a few seconds.
    void Record();
    void PlayRecording();
    void PlaySung();
    void DeleteLine();
    void DeleteAll();

    ObjectRef voiceCanvas, settingsCanvas;
    ObjectRef wordsLabel, statusLabel, countdownLabel, lineLabel;
    ObjectRef meterFill;  // its width follows the level heard
    ObjectRef switchUI;   // the check box of the parents' switch
    ObjectRef audioSource;

    static constexpr double kCountdownSeconds = 3.0;
    static constexpr int kCaptureRate = 22050;

    // Working state, readable for tests.
    VoiceLine chosen = VoiceLine::kWhereDad;
    enum class Step { kIdle, kCountingDown, kRecording } step = Step::kIdle;
    float level = 0.0f;  // 0 to 1, the last frame's

  private:
    RecordedVoices* Voices() const;
    AudioCapture* Capture() const;
    void Choose(int offset);
    void StartCapture();
    void StopCapture();
    void TakeSound();
    void EndRecording();
    void ShowLine();
    void ShowStatus(const std::string& text);
    void ShowMeter();
    void SetLabel(const ObjectRef& object, const std::string& text);
    void ReadSwitch();
    void Play(const ClipRef& clip);

    double stepEnd = 0;
    MonoSound heard;
    float meterWidth = 0;  // the fill's width at full level, as the scene sets it
};

}  // namespace ff
