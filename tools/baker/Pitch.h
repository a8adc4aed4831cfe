// Estimating the pitch a voice clip is sung at, so a sung word can be tuned to its note.
#pragma once

#include <optional>
#include <vector>

#include "Sound.h"

namespace ff::baker {

// The fundamental frequency (Hz) frame by frame, 0 where the frame is quiet or unvoiced; frame
// k is centred on sample k * hop + centre.
struct PitchTrack {
    std::vector<double> hz;
    double hop = 0;     // samples between frames
    double centre = 0;  // samples from a frame's start to its middle

    // The pitch at a sample, from the nearest voiced frame within `reach` frames; 0 if none.
    double At(double sample, size_t reach = 6) const;
};

PitchTrack TrackPitch(const Sound& sound, double lowHz = 90, double highHz = 650);

// The median fundamental frequency (Hz) of the voiced parts of the clip, found with the YIN
// method between lowHz and highHz; nothing when too little of the clip is voiced.
std::optional<double> MedianPitch(const Sound& sound, double lowHz = 90, double highHz = 650);

}  // namespace ff::baker
