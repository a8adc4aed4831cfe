// The rhyme's music and voices: the instrumental loop, the spoken clips, and the mixer that lays
// voices over music at given times.
#pragma once

#include <vector>

#include "BakeTask.h"
#include "Sound.h"

namespace ff::baker {

// A cheerful 16 s loop (8 bars at 120 beats a minute): glockenspiel melody, bass, piano
// chords and light percussion. The note tails wrap round to the start, so it loops without a
// click.
Sound Instrumental();

struct TimedClip {
    double time;        // seconds from the start of the song
    const Sound* clip;  // the voice clip to put there
};

// The bed looped to `seconds`, with each clip mixed in at its time and the music ducked under
// the voices.
Sound MixSong(const Sound& bed, const std::vector<TimedClip>& clips, double seconds);

TaskList MusicTasks();

}  // namespace ff::baker
