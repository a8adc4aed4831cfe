// Even loudness for every clip: each is measured with libebur128 and brought to its kind's
// integrated loudness, with a limiter that keeps the true peak under the ceiling.
#pragma once

#include <string>

#include "Sound.h"

namespace ff::baker {

enum class ClipKind {
    Voice,   // sung and spoken words
    Effect,  // everything the child's touches set off
    Music,   // the instrumental loop and the rhyme songs, which play under the other two
};

// The kind of a clip from its name: "music/..." is music, "voice/..." a voice, the rest effects.
ClipKind KindOf(const std::string& name);

// Integrated loudness in LUFS each kind is brought to (the mix's baked levels); music sits
// a set amount below.
double TargetLoudness(ClipKind kind);
inline constexpr double kTruePeakCeiling = -1.0;  // dBTP

struct LoudnessReading {
    double integrated;  // LUFS; -70 or less for silence
    double truePeak;    // dBTP
};

// Measures a clip as it is heard alone: a clip shorter than one 400 ms gating block counts
// as followed by silence up to the block's length.
LoudnessReading MeasureLoudness(const Sound& sound);

// Scales the clip to `target` LUFS and limits it so its true peak stays at or under the
// ceiling. Silent clips are left alone.
void NormaliseLoudness(Sound& sound, double target, double ceiling = kTruePeakCeiling);

}  // namespace ff::baker
