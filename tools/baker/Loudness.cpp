// A limiter that loses loudness makes the gain climb again, so gain and limiting are repeated
// until the reading settles on the target.
#include "Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include "platform/media/MixLevels.h"

namespace ff::baker {

namespace {

constexpr double kGatingBlock = 0.4;
constexpr double kLookAhead = 0.0015;  // seconds the limiter sees a peak coming
constexpr double kRelease = 0.06;      // seconds it takes to let go
constexpr int kRounds = 8;
constexpr double kClose = 0.05;  // LU

struct StateDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

double Decibels(double gain) {
    return 20.0 * std::log10(std::max(gain, 1e-9));
}

void Scale(Sound& sound, double decibels) {
    const float k = static_cast<float>(std::pow(10.0, decibels / 20.0));
    for (float& s : sound.samples) s *= k;
}

// The gain each sample needs to stay under `ceilingGain`, eased so it never jumps: a sample's
// gain is the mean of the gains around it, and each of those is at most what the sample needs.
void Limit(Sound& sound, double ceilingGain) {
    const size_t n = sound.samples.size();
    if (n == 0) return;
    const size_t half = std::max<size_t>(1, static_cast<size_t>(kLookAhead * sound.rate));
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) {
        const double a = std::fabs(sound.samples[i]);
        need[i] = a > ceilingGain ? ceilingGain / a : 1.0;
    }
    // The least need within `half` samples either side: a sliding-window minimum.
    std::vector<double> gain(n);
    std::deque<size_t> window;
    for (size_t i = 0; i < n + half; ++i) {
        if (i < n) {
            while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
            window.push_back(i);
        }
        if (i < half) continue;
        const size_t at = i - half;
        while (window.front() + half < at) window.pop_front();
        gain[at] = need[window.front()];
    }
    const double release = 1.0 - std::exp(-1.0 / (kRelease * sound.rate));
    for (size_t i = 1; i < n; ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1.0 - gain[i - 1]) * release);
    std::vector<double> sum(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + gain[i];
    for (size_t i = 0; i < n; ++i) {
        const size_t from = i >= half ? i - half : 0, to = std::min(n, i + half + 1);
        const double mean = (sum[to] - sum[from]) / static_cast<double>(to - from);
        sound.samples[i] = static_cast<float>(sound.samples[i] * mean);
    }
}

}  // namespace

ClipKind KindOf(const std::string& name) {
    if (name.rfind("music/", 0) == 0) return ClipKind::Music;
    if (name.rfind("voice/", 0) == 0) return ClipKind::Voice;
    return ClipKind::Effect;
}

double TargetLoudness(ClipKind kind) {
    return kind == ClipKind::Music ? kBakedMusic : kBakedSpeechAndEffects;
}

LoudnessReading MeasureLoudness(const Sound& sound) {
    std::unique_ptr<ebur128_state, StateDeleter> state(ebur128_init(
        1, static_cast<unsigned long>(sound.rate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (!state) return {-HUGE_VAL, -HUGE_VAL};
    std::vector<float> samples = sound.samples;
    const auto block = static_cast<size_t>(std::ceil(kGatingBlock * sound.rate));
    if (samples.size() < block) samples.resize(block, 0.0f);
    ebur128_add_frames_float(state.get(), samples.data(), samples.size());
    double integrated = -HUGE_VAL, peak = 0;
    ebur128_loudness_global(state.get(), &integrated);
    ebur128_true_peak(state.get(), 0, &peak);
    return {integrated, Decibels(peak)};
}

void NormaliseLoudness(Sound& sound, double target, double ceiling) {
    const double ceilingGain = std::pow(10.0, ceiling / 20.0);
    // The limiter aims a little under the ceiling, since true peaks lie between samples, and
    // lower still for clips whose peaks between samples stand out further.
    double aim = ceilingGain * 0.93;
    for (int round = 0; round < kRounds; ++round) {
        const LoudnessReading now = MeasureLoudness(sound);
        if (!std::isfinite(now.integrated) || now.integrated < -69) return;
        const bool loudEnough = std::fabs(now.integrated - target) < kClose;
        if (loudEnough && now.truePeak <= ceiling) return;
        if (!loudEnough) Scale(sound, target - now.integrated);
        const LoudnessReading scaled = MeasureLoudness(sound);
        if (scaled.truePeak > ceiling) {
            Limit(sound, aim);
            const LoudnessReading limited = MeasureLoudness(sound);
            if (limited.truePeak > ceiling)
                aim *= std::pow(10.0, (ceiling - limited.truePeak - 0.05) / 20.0);
        }
    }
    // Whatever the rounds left, the ceiling holds.
    const LoudnessReading last = MeasureLoudness(sound);
    if (last.truePeak > ceiling) Scale(sound, ceiling - last.truePeak - 0.05);
}

}  // namespace ff::baker
