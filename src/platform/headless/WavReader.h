// The RIFF WAVE files the game ships: PCM of 8 or 16 bits, any channel count and
// rate, turned into the clips' one channel at the clips' rate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/PcmSamples.h"

namespace ff {

using WavSamples = PcmSamples;

// False with a message when the bytes are not a PCM WAVE file.
bool ReadWav(std::string_view bytes, WavSamples& out, std::string& error);
// Mixed down to one channel and resampled (linearly) to `rate`.
std::vector<std::int16_t> ToClipFormat(const WavSamples& wav, int rate);

}  // namespace ff
