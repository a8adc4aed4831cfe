// Which of the two kinds of sound are heard: music (the loops, instrumentals and
// songs) and the rest (voices, effects, clicks). Each is switched on its own; a
// silenced source still plays at no volume, so nothing timed by a clip changes.
#pragma once

#include <string>

namespace ff {

struct AudioMix {
    bool music = true;
    bool sound = true;

    // A clip under "music/", or a source's looped main clip, is music.
    static bool IsMusic(const std::string& clip, bool looped) {
        return looped || clip.rfind("music/", 0) == 0;
    }
    float Gain(const std::string& clip, bool looped) const {
        return (IsMusic(clip, looped) ? music : sound) ? 1.0f : 0.0f;
    }
    bool operator==(const AudioMix&) const = default;
};

}  // namespace ff
