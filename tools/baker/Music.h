// The rhyme's music and voices: the instrumental loop, the spoken clips, and the mixer that lays
// voices over music at given times.
#pragma once

#include <cstddef>
#include <vector>

#include "BakeTask.h"
#include "Sound.h"

namespace ff::baker {

// A cheerful loop of up to four 16 s passes (64 s in all) of an 8-bar tune at 120 beats a
// minute over bass, piano chords and light percussion, led by glockenspiel or marimba, one
// pass without drums. The note tails wrap round to the start, so it loops without a click.
Sound Instrumental(std::size_t passes = 4);

struct TimedClip {
    double time;        // seconds from the start of the song
    const Sound* clip;  // the voice clip to put there
};

// The bed looped to `seconds`, with each clip mixed in at its time and the music ducked under
// the voices.
Sound MixSong(const Sound& bed, const std::vector<TimedClip>& clips, double seconds);

TaskList MusicTasks();

}  // namespace ff::baker
