// A sound asset: 16-bit samples loaded once; its length drives whether a source is playing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ff {

struct AudioClip {
    std::string name;  // asset name, e.g. "sounds/click"
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;    // interleaved
    mutable std::shared_ptr<void> chunk;  // the audio back end's own copy

    double Length() const {
        if (sampleRate <= 0 || channels <= 0) return 0.0;
        return static_cast<double>(samples.size()) / channels / sampleRate;
    }
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace ff
