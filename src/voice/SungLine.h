// A recorded line sung on its notes: the spoken or sung recording cut into its syllables,
// each moved to its note's pitch and stretched to its note's length.
#pragma once

#include <string>
#include <vector>

namespace ff {

struct LineNote {
    double start = 0;   // seconds from the line's start
    double length = 0;  // seconds
    double midi = 60;   // midi note number (69 = A4)
};

struct SungLineResult {
    std::vector<float> samples;  // mono
    int rate = 0;
    std::string error;
};

// `recorded`: mono samples at `rate`; `notes`: the line's notes in order, one a syllable.
// Returns samples at `rate` that follow the notes (silence before the first note's start); on
// a recording with no voice in it or too short, `error` says why and samples is empty.
// A pure function, slow (up to a second or two a line): run it on a worker, never on the
// frame thread.
SungLineResult SingOnNotes(const std::vector<float>& recorded, int rate,
                           const std::vector<LineNote>& notes);

}  // namespace ff
