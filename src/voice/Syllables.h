// Where the voice is in a recording and where it parts into as many pieces as the line has
// notes: the level frame by frame, the voiced span, and the cuts between the pieces.
#pragma once

#include <cstddef>
#include <vector>

#include "voice/Pitch.h"

namespace ff::voice {

// The level (dB of mean square) of 10 ms frames, and the line between the voice and the room
// around it.
struct Levels {
    std::vector<double> db;
    size_t hop = 0;  // samples a frame
    double threshold = 0;

    bool Active(size_t frame) const { return frame < db.size() && db[frame] > threshold; }
    // The RMS of a frame at the threshold.
    float QuietRms() const;
};

Levels MeasureLevels(const std::vector<float>& samples, int rate);

struct Span {
    size_t from = 0, to = 0;  // samples
    size_t Size() const { return to > from ? to - from : 0; }
};

// Seconds of the recording where a pitch is heard, in runs long enough to be a voice.
double VoicedSeconds(const PitchTrack& track, int rate);

// From the first to the last voiced run, with the consonants heard before and after them.
Span VoicedSpan(const Levels& levels, const PitchTrack& track, size_t sampleCount);

// The span cut into as many pieces as there are notes (lengths in seconds): at the deepest
// dips of the level, the pieces' lengths kept near the notes' shares of the line, each with a
// vowel where the voice has enough of them. The cuts, from span.from to span.to; empty when
// the span has too few frames for the notes.
std::vector<size_t> Cuts(const Levels& levels, const PitchTrack& track, const Span& span,
                         const std::vector<double>& notes);

// The piece without the quiet frames at its ends.
Span Trimmed(const Levels& levels, Span piece);

}  // namespace ff::voice
