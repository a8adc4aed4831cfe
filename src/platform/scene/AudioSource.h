// An audio source: plays one clip (looped or not) and any number of one-shot
// clips over it. Whether it is playing follows game time and the clip's length,
// the same with or without an audio device.
#pragma once

#include <string>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/scene/Component.h"

namespace ff {

class AudioSource final : public Component {
  public:
    ClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(const ClipRef& oneShot, float scale = 1.0f);
    void Stop();
    // Stops the clip and every one-shot (the object is going away).
    void StopAll();
    bool IsPlaying() const;
    void SetVolume(float v);
    // The runtime's music and sound switches or the music's level changed: playing voices
    // follow at once.
    void ApplyMix();
    // The main clip's volume as the mix plays it now (0 when it is not playing).
    float HeardVolume() const;

    void CopyTo(Component& other) const override {
        auto& o = static_cast<AudioSource&>(other);
        o.clip = clip;
        o.volume = volume;
        o.loop = loop;
        o.playOnAwake = playOnAwake;
    }

  private:
    friend class Runtime;
    bool MainPlaying() const;
    float MainVolume() const;
    double playStart = -1.0;  // game time the main clip started, -1 when stopped
    int voice = -1;           // the back end's channel of the main clip
    struct OneShot {
        int voice;
        double end;
        float volume;  // before the mix
        std::string clip;
    };
    float Heard(const OneShot& shot) const;
    std::vector<OneShot> oneShots;
};

}  // namespace ff
