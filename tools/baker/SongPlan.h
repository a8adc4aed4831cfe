// Lays a song sheet out as phrases: each cue starts a phrase that lasts until the next cue, with
// a whole number of beats, so the music's bars and the sung words meet at every cue even where
// the cues are not evenly spaced.
#pragma once

#include <string>
#include <vector>

#include "SongSheet.h"
#include "Tune.h"

namespace ff::baker {

// The songs' tempo, about 112 beats a minute; phrases between cues bend it a little to fit.
inline constexpr double kBeatSeconds = 0.535;

struct Phrase {
    double start;        // seconds from the song's start
    double beatSeconds;  // this phrase's tempo
    int beats;
    std::string text;  // the cue's text; empty before the first cue
    PhraseTune tune;
};

// The song's phrases, from 0 to its end, sung to `tunes`; music before the first cue is a
// phrase of its own. A verse that names one of the tunes' `higher` words is sung that much
// higher: its line and the answer after it.
std::vector<Phrase> PlanSong(const SongSheet& sheet, const Tunes& tunes);

}  // namespace ff::baker
