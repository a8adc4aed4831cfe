// One piece of a recording sung on one note: its speech intonation ironed out, then moved to
// the note and stretched to its length by Rubber Band.
#pragma once

#include <cstddef>
#include <vector>

#include "voice/Pitch.h"
#include "voice/Syllables.h"

namespace ff::voice {

struct PieceToSing {
    Span piece;            // samples of the recording
    size_t margin = 0;     // samples of the recording either side, sung with it for the joins
    double level = 0;      // the piece's own pitch (Hz); 0: too little of it is voiced
    double lineLevel = 0;  // the whole recording's pitch (Hz), for a piece without one
    double noteHz = 0;
    size_t length = 0;     // samples the piece lasts sung
    float quiet = 0;       // the RMS under which a frame is not the voice
    size_t consonant = 0;  // samples of `length` the piece's first consonant is sung in
};

struct SungPiece {
    std::vector<float> samples;
    size_t lead = 0;  // samples of margin before the note starts
};

// Consonants sung last this long against said, at most.
inline constexpr double kConsonantPace = 0.7;

// Samples of the piece before its first voiced frame: the consonant it starts with.
double UnvoicedLead(const PitchTrack& track, Span piece);

SungPiece SingPiece(const std::vector<float>& recording, int rate, const PitchTrack& track,
                    const PieceToSing& job);

}  // namespace ff::voice
