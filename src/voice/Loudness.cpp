// The K-weighting's two filters and the gating of 400 ms blocks, as loudness meters measure a
// programme: blocks under -70 LUFS are not counted, nor those 10 LU under the mean of the rest.
#include "voice/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ff::voice {

namespace {

constexpr double kSilent = -100;
constexpr double kBlockSeconds = 0.4, kStepSeconds = 0.1;
constexpr double kAbsoluteGate = -70, kRelativeGate = -10;

struct Biquad {
    double b0, b1, b2, a1, a2;
    // What the filter carries from one sample to the next, so each signal needs its own Biquad,
    // fed in order from the first sample.
    double z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The head's high shelf, about 4 dB over 1.7 kHz.
Biquad Shelf(int rate) {
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// The low cut under about 38 Hz.
Biquad LowCut(int rate) {
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset adds nothing to the loudness once
    // the filter settles.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Lufs(double meanSquare) {
    // The logarithm needs a power above zero; a mean square of 0.01 gives -20.691.
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilent;
}

}  // namespace

double IntegratedLoudness(const std::vector<float>& samples, int rate) {
    if (samples.empty() || rate <= 0) return kSilent;
    Biquad shelf = Shelf(rate), cut = LowCut(rate);
    // One entry longer than the samples, so the energy from a up to b is squared[b] - squared[a],
    // and overlapping blocks need no summing again.
    std::vector<double> squared(samples.size() + 1, 0.0);  // running sums
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = cut.Step(shelf.Step(samples[i]));
        squared[i + 1] = squared[i] + y * y;
    }
    const auto block = static_cast<size_t>(kBlockSeconds * rate);
    const auto step = static_cast<size_t>(kStepSeconds * rate);
    // A clip too short for one block is measured whole, without gating.
    if (samples.size() < block) return Lufs(squared.back() / static_cast<double>(samples.size()));
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= samples.size(); at += step) {
        const double power = (squared[at + block] - squared[at]) / static_cast<double>(block);
        if (Lufs(power) > kAbsoluteGate) blocks.push_back(power);
    }
    auto mean = [](const std::vector<double>& powers, double gate) {
        double sum = 0;
        size_t count = 0;
        for (double p : powers)
            if (Lufs(p) > gate) sum += p, ++count;
        // With no block over the gate the mean is 0, which Lufs turns into kSilent, so a clip
        // wholly under the absolute gate reads as silence.
        return count ? sum / static_cast<double>(count) : 0.0;
    };
    // Powers are averaged, not decibels: blocks of 0.1 and 0.001 average 0.0505, or -13.7 LUFS, so
    // the gate is -23.7 and the second block, at -30.7, drops out.
    const double gate = Lufs(mean(blocks, kAbsoluteGate)) + kRelativeGate;
    return Lufs(mean(blocks, gate));
}

void BringTo(std::vector<float>& samples, int rate, double lufs, float ceiling) {
    const double now = IntegratedLoudness(samples, rate);
    // Silence has no level to scale from and stays as it is.
    if (now <= kSilent) return;
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    double gain = std::pow(10.0, (lufs - now) / 20);
    // From -24 to -18 LUFS the gain is about 2; a peak of 0.6 under a ceiling of 0.9 holds it to
    // 1.5, leaving the line near -20.5.
    if (peak * gain > ceiling) gain = ceiling / peak;
    for (float& v : samples) v = static_cast<float>(v * gain);
}

}  // namespace ff::voice
