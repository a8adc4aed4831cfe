// The rhyme's music and voices: the instrumental loop, the spoken lyric clips and the song that
// mixes the voices over the music at given times.
#pragma once

#include <string>
#include <vector>

#include "BakeTask.h"
#include "Sound.h"

namespace ff::baker {

// About 16 s of cheerful loop: melody, bass and a soft drum.
Sound Instrumental();

struct VoiceCue {
    double time;       // seconds from the start of the song
    std::string clip;  // voice clip name, e.g. "voice/line_dad"
};

// The music bed, looped to `seconds`, with each cue's clip mixed in and the music ducked under
// the voice.
Sound MixSong(const Sound& bed, const std::vector<std::pair<VoiceCue, const Sound*>>& cues,
              double seconds);

TaskList MusicTasks();

}  // namespace ff::baker
