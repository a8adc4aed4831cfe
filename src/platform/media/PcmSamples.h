// A sound file's samples as its decoder gives them, before a back end brings them to the
// clips' format: 16-bit, interleaved, at the file's own rate and channel count.
#pragma once

#include <cstdint>
#include <vector>

namespace ff {

struct PcmSamples {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

}  // namespace ff
