/*
 * Copies the sound into the output buffer and lets SDL convert it there in place, so the buffer is
 * first made large enough for the widest stage and cut to the real length afterwards.
 */
#include "platform/sdl/AudioConvert.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace ff {

// SDL_AudioCVT rather than SDL_AudioStream: this SDL's streams drop the last
// few hundred frames of a sound when flushed.
bool ConvertAudio(const AudioFormat& from, const void* data, std::size_t bytes,
                  const AudioFormat& to, std::vector<Uint8>& out) {
    // The byte count must fit the int in cvt.len.
    if (from.channels <= 0 || from.channels > 8 || to.channels <= 0 || to.channels > 8 ||
        bytes > static_cast<std::size_t>(INT_MAX / 16))
        return false;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from.format, static_cast<Uint8>(from.channels), from.rate,
                          to.format, static_cast<Uint8>(to.channels), to.rate) < 0)
        return false;
    // Whole frames only.
    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(from.format) / 8 * from.channels;
    // With 16-bit stereo a frame is 4 bytes, so 10 bytes become 8.
    bytes -= bytes % frameBytes;
    out.assign(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)), 0);
    if (bytes > 0) std::memcpy(out.data(), data, bytes);
    // Equal formats need no conversion: the copy is already the result.
    if (!cvt.needed) {
        out.resize(bytes);
        return true;
    }
    cvt.buf = out.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out.resize(static_cast<std::size_t>(cvt.len_cvt));
    return true;
}

}  // namespace ff
