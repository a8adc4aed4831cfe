// The band under the rhyme's singing: bass, chords, drums and a soft lead that doubles the sung
// tune, played phrase by phrase on the song's own beat grid.
#pragma once

#include <string>
#include <vector>

#include "SongPlan.h"
#include "Sound.h"

namespace ff::baker {

enum class BandStyle {
    Plain,   // oom-pah bass, warm chords, a gentle beat
    Funky,   // syncopated octave bass, chord stabs and claps
    Bouncy,  // plucked bass, marimba arpeggios and a woodblock
};

// The style of the band for a rhyme scene's song.
BandStyle BandStyleFor(const std::string& scene);

// The band playing the phrases, `seconds` long, normalised; `seed` fixes the drums' noise.
Sound PlayBand(const std::vector<Phrase>& phrases, double seconds, BandStyle style,
               const std::string& seed);

}  // namespace ff::baker
