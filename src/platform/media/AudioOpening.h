// A sound card opened on a worker thread, so that the window's first frame does not wait
// for the sound system to answer: each call waits for the opening to end, then plays on
// the device, or does nothing when there is none.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/AudioDevice.h"

namespace ff {

class AudioOpening final : public AudioDevice {
  public:
    // Opens the device, or returns null with the reason in `problem`; run on the worker.
    using Opener = std::function<std::unique_ptr<AudioDevice>(std::string& problem)>;

    explicit AudioOpening(Opener open);
    ~AudioOpening() override;
    AudioOpening(const AudioOpening&) = delete;
    AudioOpening& operator=(const AudioOpening&) = delete;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void PauseAll() override;
    void ResumeAll() override;

    // Without waiting: true once the opening has ended, with the reason there is no
    // device in `problem` (left empty when the device opened).
    bool Settled(std::string& problem);

  private:
    struct Opened {
        std::unique_ptr<AudioDevice> device;
        std::string problem;
    };

    // The device, once the opening has ended; null when there is none.
    AudioDevice* Device();

    std::future<Opened> opening;
    std::optional<Opened> opened;
};

}  // namespace ff
