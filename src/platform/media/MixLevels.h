// How loud each kind of clip is heard: the loudness the baker brings every clip of a kind to,
// and the level the mix plays it at, so each kind's gain follows from the two.
#pragma once

#include <cmath>
#include <string>

namespace ff {

enum class SoundKind {
    Music,   // the loops, instrumentals and sung rhymes, under everything else
    Speech,  // calls, names, answers and praise
    Effect,  // what touches set off: pops, giggles, twinkles, the cheer
};

// A clip under "music/", or a source's looped main clip, is music; one under "voice/" speech.
inline SoundKind KindOfClip(const std::string& clip, bool looped = false) {
    if (looped || clip.rfind("music/", 0) == 0) return SoundKind::Music;
    if (clip.rfind("voice/", 0) == 0) return SoundKind::Speech;
    return SoundKind::Effect;
}

// Integrated loudness (LUFS) of every baked clip of a kind, measured and normalised at bake.
inline constexpr double kBakedSpeechAndEffects = -18.0;
inline constexpr double kBakedMusic = -23.0;

// The mix as heard at a scene volume of 1: speech a little above the music, so praise never
// jumps out of the song it follows, and carried over the band by the music's dip under it
// (kSpeechDip), which brings the words to about 3.5 LU above what plays under them; effects
// beside the music so a pop never jumps out of a song.
inline constexpr double kHeardMusic = kBakedMusic;
inline constexpr double kSpeechOverMusic = 1.0;   // LU, over the music at its full level
inline constexpr double kEffectsOverMusic = 1.0;  // LU
inline constexpr double kSpeechDip = 2.5;         // dB the music goes down while a voice speaks

inline double BakedLoudness(SoundKind kind) {
    return kind == SoundKind::Music ? kBakedMusic : kBakedSpeechAndEffects;
}

inline double HeardLoudness(SoundKind kind) {
    switch (kind) {
        case SoundKind::Speech:
            return kHeardMusic + kSpeechOverMusic;
        case SoundKind::Effect:
            return kHeardMusic + kEffectsOverMusic;
        case SoundKind::Music:
            break;
    }
    return kHeardMusic;
}

// The mix's own gain of a kind: from its baked loudness to where it is heard. Never above 1,
// so a clip baked close to the peak ceiling is never pushed over it.
inline float KindGain(SoundKind kind) {
    const double decibels = std::fmin(0.0, HeardLoudness(kind) - BakedLoudness(kind));
    return static_cast<float>(std::pow(10.0, decibels / 20.0));
}

}  // namespace ff
