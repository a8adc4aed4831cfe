// Converts sampled sound between SDL audio formats, channel counts and rates.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace ff {

struct AudioFormat {
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 1;
    int rate = 44100;
};

// Converts `bytes` of interleaved sound into `out`; false when SDL cannot.
bool ConvertAudio(const AudioFormat& from, const void* data, std::size_t bytes,
                  const AudioFormat& to, std::vector<Uint8>& out);

}  // namespace ff
