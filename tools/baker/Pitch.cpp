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
constexpr double kTrackHopSeconds = 0.005;
constexpr double kThreshold = 0.15;
// Following a word's pitch, weaker periodicity still counts: nasals and the word's ends.
constexpr double kTrackThreshold = 0.35;
constexpr double kQuietRms = 0.04;
// The tracker follows a word into its quiet ends, where the median does not need to.
constexpr double kTrackQuietRms = 0.002;

double Rms(const float* x, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(n));
}

// The period of one frame in samples (with parabolic refinement), or 0 when unvoiced.
double FramePeriod(const float* x, size_t width, size_t minLag, size_t maxLag,
                   std::vector<double>& d, double threshold = kThreshold) {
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
        if (d[lag] >= threshold) continue;
        while (lag + 1 <= maxLag && d[lag + 1] < d[lag]) ++lag;
        double a = d[lag - 1], b = d[lag], c = d[lag + 1];
        double bend = a - 2 * b + c;
        double shift = bend > 0 ? 0.5 * (a - c) / bend : 0;
        return static_cast<double>(lag) + std::clamp(shift, -0.5, 0.5);
    }
    return 0;
}

}  // namespace

PitchTrack TrackPitch(const Sound& sound, double lowHz, double highHz) {
    const size_t width = static_cast<size_t>(sound.rate * kFrameSeconds);
    const size_t hop = static_cast<size_t>(sound.rate * kTrackHopSeconds);
    const size_t minLag = std::max<size_t>(2, static_cast<size_t>(sound.rate / highHz));
    const size_t maxLag = static_cast<size_t>(sound.rate / lowHz);
    const size_t span = width + maxLag + 2;
    PitchTrack track;
    track.hop = static_cast<double>(hop);
    track.centre = 0.5 * static_cast<double>(span);
    std::vector<double> scratch;
    for (size_t at = 0; at + span <= sound.samples.size(); at += hop) {
        const float* x = sound.samples.data() + at;
        double period = Rms(x, width) < kTrackQuietRms
                            ? 0
                            : FramePeriod(x, width, minLag, maxLag, scratch, kTrackThreshold);
        track.hz.push_back(period > 0 ? sound.rate / period : 0);
    }
    return track;
}

double PitchTrack::At(double sample, size_t reach) const {
    if (hz.empty() || hop <= 0) return 0;
    const double frame =
        std::clamp((sample - centre) / hop, 0.0, static_cast<double>(hz.size() - 1));
    const auto k = static_cast<size_t>(frame);
    const size_t next = std::min(k + 1, hz.size() - 1);
    if (hz[k] > 0 && hz[next] > 0)
        return hz[k] + (hz[next] - hz[k]) * (frame - static_cast<double>(k));
    for (size_t d = 0; d <= reach; ++d) {
        if (k + d < hz.size() && hz[k + d] > 0) return hz[k + d];
        if (d <= k && hz[k - d] > 0) return hz[k - d];
    }
    return 0;
}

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
