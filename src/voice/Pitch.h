// The pitch of a recorded voice, frame by frame, by the YIN method: the game's own estimator,
// small enough to run on the device beside the fitting.
#pragma once

#include <cstddef>
#include <vector>

namespace ff::voice {

// The fundamental (Hz) frame by frame, 0 where a frame is quiet or unvoiced; frame k is
// centred on sample k * hop + centre of the clip it was measured on.
struct PitchTrack {
    std::vector<double> hz;
    double hop = 0;     // samples between frames
    double centre = 0;  // samples from a frame's start to its middle

    // The frame nearest a sample.
    size_t FrameAt(double sample) const;
    // The pitch at a sample, from the nearest voiced frame within `reach` frames; 0 if none.
    double At(double sample, size_t reach) const;
};

// A voice's range: a low man's speaking voice to a high woman's singing.
inline constexpr double kLowestVoiceHz = 70;
inline constexpr double kHighestVoiceHz = 900;

// Frames whose RMS is under `quiet` are not measured.
PitchTrack TrackPitch(const std::vector<float>& samples, int rate, float quiet);

// The median of the voiced frames' pitches between two samples; 0 when fewer than `fewest`
// of them are voiced.
double MedianPitch(const PitchTrack& track, double from, double to, size_t fewest = 2);

}  // namespace ff::voice
