// Where sounds are played: voices started from clips, stopped and turned up or down.
// The headless device plays nothing aloud.
#pragma once

#include "platform/media/AudioClip.h"

namespace ff {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts a clip; returns the voice playing it, or -1.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Holds every voice where it is while the window is away, and lets them go on
    // from there. A device that plays nothing aloud has nothing to hold.
    virtual void PauseAll() {}
    virtual void ResumeAll() {}
};

}  // namespace ff
