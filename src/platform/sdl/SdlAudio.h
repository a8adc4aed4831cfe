// Sound through SDL_mixer: each clip becomes a mixer chunk the first time it
// plays (its own samples when the device takes the clips' format) and plays on a
// free mixer channel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Host.h"
#include "platform/media/AudioDevice.h"
#include "platform/scene/Renderer.h"
#include "platform/sdl/SdlHandles.h"

namespace ff {

class SdlAudio : public AudioDevice {
    struct Key {};

  public:
    static constexpr int kChannels = 32;
    static constexpr int kMostChannels = 128;

    SdlAudio(Key, SdlSubsystem audio, int frequency, Uint16 format, int channels);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // A voice names one playing of a clip: once its channel plays something
    // else, stopping or changing the old voice does nothing.
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void PauseAll() override;
    void ResumeAll() override;
    bool IsPlaying(int voice) const;

    int Frequency() const { return frequency; }
    int OutputChannels() const { return outputChannels; }

  private:
    friend std::unique_ptr<SdlAudio> OpenSdlAudio(std::string& error);

    // The mixer channel of a voice that still plays it, or -1.
    int ChannelOf(int voice) const;
    int FreeChannel();
    std::shared_ptr<void> ChunkFor(const AudioClip& clip) const;

    SdlSubsystem audio;
    int frequency;
    Uint16 format;
    int outputChannels;
    std::vector<int> voiceOnChannel;  // the voice last started on each channel
    int nextPlay = 0;
};

// Opens the sound card; null (with the reason in `error`) when there is none,
// and the game then runs silently.
std::unique_ptr<SdlAudio> OpenSdlAudio(std::string& error);

}  // namespace ff
