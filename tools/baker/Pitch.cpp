// YIN: the cumulative mean normalised difference of a frame with itself shifted by each lag; the
// first lag whose difference dips under a threshold is the period. Taking the first dip rather
// than the deepest one avoids the octave-low errors plain autocorrelation makes.
#include "Pitch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ff::baker {

namespace {

constexpr double kFrameSeconds = 0.02;
constexpr double kHopSeconds = 0.015;
constexpr double kThreshold = 0.15;
constexpr double kQuietRms = 0.04;

double Rms(const float* x, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(n));
}

// The period of one frame in samples (with parabolic refinement), or 0 when unvoiced.
double FramePeriod(const float* x, size_t width, size_t minLag, size_t maxLag,
                   std::vector<double>& d) {
    d.assign(maxLag + 2, 0.0);
    for (size_t lag = 1; lag <= maxLag + 1; ++lag) {
        double sum = 0;
        for (size_t j = 0; j < width; ++j) {
            double diff = static_cast<double>(x[j]) - x[j + lag];
            sum += diff * diff;
        }
        d[lag] = sum;
    }
    double running = 0;
    d[0] = 1;
    for (size_t lag = 1; lag <= maxLag + 1; ++lag) {
        running += d[lag];
        d[lag] = running > 0 ? d[lag] * static_cast<double>(lag) / running : 1;
    }
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
        if (d[lag] >= kThreshold) continue;
        while (lag + 1 <= maxLag && d[lag + 1] < d[lag]) ++lag;
        double a = d[lag - 1], b = d[lag], c = d[lag + 1];
        double bend = a - 2 * b + c;
        double shift = bend > 0 ? 0.5 * (a - c) / bend : 0;
        return static_cast<double>(lag) + std::clamp(shift, -0.5, 0.5);
    }
    return 0;
}

}  // namespace

std::optional<double> MedianPitch(const Sound& sound, double lowHz, double highHz) {
    const size_t width = static_cast<size_t>(sound.rate * kFrameSeconds);
    const size_t hop = static_cast<size_t>(sound.rate * kHopSeconds);
    const size_t minLag = std::max<size_t>(2, static_cast<size_t>(sound.rate / highHz));
    const size_t maxLag = static_cast<size_t>(sound.rate / lowHz);
    const size_t span = width + maxLag + 2;
    std::vector<double> periods, scratch;
    for (size_t at = 0; at + span <= sound.samples.size(); at += hop) {
        const float* x = sound.samples.data() + at;
        if (Rms(x, width) < kQuietRms) continue;
        double period = FramePeriod(x, width, minLag, maxLag, scratch);
        if (period > 0) periods.push_back(period);
    }
    if (periods.size() < 3) return std::nullopt;
    auto middle = periods.begin() + static_cast<std::ptrdiff_t>(periods.size() / 2);
    std::nth_element(periods.begin(), middle, periods.end());
    return sound.rate / *middle;
}

}  // namespace ff::baker
