// A mono sound being synthesized, and its output as 16-bit PCM WAV.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ff::baker {

inline constexpr int kSampleRate = 44100;

struct Sound {
    std::vector<float> samples;  // -1 to 1
    int rate = kSampleRate;

    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Writes 16-bit PCM mono, clamping samples to [-1, 1].
void WriteWav(const std::filesystem::path& file, const Sound& sound);
// Reads 16-bit PCM WAV (mono or the first channel of stereo); empty on failure.
Sound ReadWav(const std::filesystem::path& file);

}  // namespace ff::baker
