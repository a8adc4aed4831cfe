// Ogg Vorbis output of baked sounds: the game's clips are shipped compressed, and the
// encoder's quality is the one place that decides what a listener could hear of it.
#pragma once

#include <string>

#include "Loudness.h"
#include "Sound.h"

namespace ff::baker {

// Vorbis's own quality scale, -0.1 to 1. At 0.4 (about 80 kbit/s for a mono clip) the
// clips' loudness stays within a few hundredths of a LU of the PCM and no artefact is heard
// over the game's synthesized music, voices and effects.
inline constexpr float kOggQuality = 0.4f;

// The whole Ogg Vorbis file of a mono clip, samples clamped to [-1, 1]. The last page's
// granule position is the clip's length, so a decoder gives back exactly as many samples.
std::string EncodeOgg(const Sound& sound, float quality = kOggQuality);
// The samples of an Ogg Vorbis file as the game decodes them; empty when it cannot.
Sound DecodeOgg(const std::string& bytes);

struct EvenClip {
    Sound pcm;        // brought to the loudness asked for, before encoding
    std::string ogg;  // its file
};
// The clip brought to `target` LUFS and encoded, its decoded true peak at or under the
// ceiling: Vorbis lifts a sharp attack's peaks by up to a dB, so the limiter aims lower by
// what the encoding added until the decoded file keeps under the ceiling.
EvenClip EncodeOggEven(const Sound& sound, double target, double ceiling = kTruePeakCeiling);

}  // namespace ff::baker
