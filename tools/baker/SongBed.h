// The band under the rhyme's singing: bass, chords, light percussion and a soft lead that
// doubles the sung tune, played phrase by phrase on the song's own beat grid by sampled
// General MIDI instruments.
#pragma once

#include <string>
#include <vector>

#include "SongPlan.h"
#include "Sound.h"

namespace ff::baker {

enum class BandStyle {
    Plain,   // root-fifth bass, piano chords, glockenspiel, side stick and tambourine
    Funky,   // syncopated octave bass, electric piano stabs, xylophone, claps and hi-hats
    Bouncy,  // plucked bass, marimba arpeggios, music box, woodblock and shaker
};

// The style of the band for a rhyme scene's song.
BandStyle BandStyleFor(const std::string& scene);

// The band playing the phrases, `seconds` long, normalised.
Sound PlayBand(const std::vector<Phrase>& phrases, double seconds, BandStyle style);

}  // namespace ff::baker
