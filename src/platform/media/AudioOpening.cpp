/*
 * Runs the opener on a worker and forwards each playing call to the device it yields. The result
 * moves from the future into `opened` on first need, after which calls no longer wait. Nothing
 * here is locked, so calls must come from one thread.
 */
#include "platform/media/AudioOpening.h"

#include <chrono>

namespace ff {

AudioOpening::AudioOpening(Opener open)
    : opening(std::async(std::launch::async, [open = std::move(open)] {
          Opened result;
          result.device = open(result.problem);
          return result;
      })) {}

AudioOpening::~AudioOpening() {
    // The device closes on this thread, once the worker has let go of it.
    Device();
}

AudioDevice* AudioOpening::Device() {
    // A future can be read only once, so the result is kept for later calls.
    if (!opened) opened = opening.get();
    return opened->device.get();
}

bool AudioOpening::Settled(std::string& problem) {
    // `opened` is tested first because the future is no longer valid after get().
    if (!opened && opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    Device();
    problem = opened->device ? std::string() : opened->problem;
    return true;
}

int AudioOpening::Play(const AudioClip& clip, float volume, bool loop) {
    auto* device = Device();
    return device ? device->Play(clip, volume, loop) : -1;
}

void AudioOpening::Stop(int voice) {
    if (auto* device = Device()) device->Stop(voice);
}

void AudioOpening::SetVolume(int voice, float volume) {
    if (auto* device = Device()) device->SetVolume(voice, volume);
}

void AudioOpening::PauseAll() {
    if (auto* device = Device()) device->PauseAll();
}

void AudioOpening::ResumeAll() {
    if (auto* device = Device()) device->ResumeAll();
}

}  // namespace ff
