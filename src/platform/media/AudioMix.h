// Which of the two kinds of sound are heard: music (the loops, instrumentals and
// songs) and the rest (voices, effects, clicks), and at what gain each kind plays in the mix.
// Each switch is on its own; a silenced source still plays at no volume, so nothing timed by
// a clip changes. A parent's volume of each kind (1 as the mix was made) scales it on top.
#pragma once

#include <string>

#include "platform/media/MixLevels.h"

namespace ff {

struct AudioMix {
    bool music = true;
    bool sound = true;
    float musicVolume = 1.0f;
    float speechVolume = 1.0f;
    float effectsVolume = 1.0f;

    // A clip under "music/", or a source's looped main clip, is music.
    static bool IsMusic(const std::string& clip, bool looped) {
        return KindOfClip(clip, looped) == SoundKind::Music;
    }
    // The switch, the parent's volume and the kind's level together.
    float Gain(const std::string& clip, bool looped) const {
        const SoundKind kind = KindOfClip(clip, looped);
        return ((kind == SoundKind::Music ? music : sound) ? Volume(kind) : 0.0f) * KindGain(kind);
    }
    float Volume(SoundKind kind) const {
        switch (kind) {
            case SoundKind::Speech:
                return speechVolume;
            case SoundKind::Effect:
                return effectsVolume;
            case SoundKind::Music:
                break;
        }
        return musicVolume;
    }
    bool operator==(const AudioMix&) const = default;
};

}  // namespace ff
