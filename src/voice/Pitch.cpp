// The voice is measured at about 16-24 kHz whatever the recording's rate: a voice's period is
// long enough to find there to a fraction of a sample, and the difference function, the costly
// part, shrinks with the square of the rate. As YIN does, the first lag whose normalised
// difference dips under a threshold is the period, which avoids plain autocorrelation's
// octave-low errors.
#include "voice/Pitch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ff::voice {

namespace {

constexpr double kFrameSeconds = 0.025;
constexpr double kHopSeconds = 0.005;
constexpr double kThreshold = 0.35;
constexpr int kAnalysisRate = 16000;
constexpr int kFilterTaps = 31;

// The samples low-passed under the new Nyquist frequency and kept one in `factor`.
std::vector<float> Decimate(const std::vector<float>& x, int factor) {
    if (factor <= 1) return x;
    std::vector<double> taps(kFilterTaps);
    const double cutoff = 0.45 / factor;
    double sum = 0;
    for (int i = 0; i < kFilterTaps; ++i) {
        const double t = i - (kFilterTaps - 1) / 2.0;
        const double sinc =
            t == 0 ? 2 * cutoff
                   : std::sin(2 * std::numbers::pi * cutoff * t) / (std::numbers::pi * t);
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kFilterTaps - 1));
        taps[static_cast<size_t>(i)] = sinc * hann;
        sum += sinc * hann;
    }
    std::vector<float> out;
    out.reserve(x.size() / static_cast<size_t>(factor) + 1);
    const auto n = static_cast<long>(x.size());
    for (long at = 0; at < n; at += factor) {
        double acc = 0;
        for (long i = 0; i < kFilterTaps; ++i) {
            const long k = at + i - (kFilterTaps - 1) / 2;
            if (k >= 0 && k < n) acc += taps[static_cast<size_t>(i)] * x[static_cast<size_t>(k)];
        }
        out.push_back(static_cast<float>(acc / sum));
    }
    return out;
}

double Rms(const float* x, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, n)));
}

// The period of one frame in samples, refined between samples by a parabola; 0 when unvoiced.
// Each lag's difference is normalised by the energy of both stretches it compares, so a voice
// growing or fading within the frame does not pull the period (YIN's plain difference leans
// towards the louder end).
double FramePeriod(const float* x, size_t width, size_t minLag, size_t maxLag,
                   std::vector<double>& d) {
    d.assign(maxLag + 2, 1.0);
    for (size_t lag = 1; lag <= maxLag + 1; ++lag) {
        double cross = 0, energy = 0;
        for (size_t j = 0; j < width; ++j) {
            const double a = x[j], b = x[j + lag];
            cross += a * b;
            energy += a * a + b * b;
        }
        d[lag] = energy > 0 ? 1 - 2 * cross / energy : 1;
    }
    // Past the first lag where the frame no longer looks like itself, the first dip under the
    // threshold is the period.
    size_t lag = minLag;
    while (lag <= maxLag && d[lag] < 1) ++lag;
    for (; lag <= maxLag; ++lag) {
        if (d[lag] >= kThreshold) continue;
        while (lag + 1 <= maxLag && d[lag + 1] < d[lag]) ++lag;
        const double a = d[lag - 1], b = d[lag], c = d[lag + 1];
        const double bend = a - 2 * b + c;
        const double shift = bend > 0 ? 0.5 * (a - c) / bend : 0;
        return static_cast<double>(lag) + std::clamp(shift, -0.5, 0.5);
    }
    return 0;
}

}  // namespace

size_t PitchTrack::FrameAt(double sample) const {
    if (hz.empty() || hop <= 0) return 0;
    const double frame = std::round((sample - centre) / hop);
    return static_cast<size_t>(std::clamp(frame, 0.0, static_cast<double>(hz.size() - 1)));
}

double PitchTrack::At(double sample, size_t reach) const {
    if (hz.empty()) return 0;
    const size_t k = FrameAt(sample);
    for (size_t d = 0; d <= reach; ++d) {
        if (k + d < hz.size() && hz[k + d] > 0) return hz[k + d];
        if (d <= k && hz[k - d] > 0) return hz[k - d];
        if (d > k && k + d >= hz.size()) break;
    }
    return 0;
}

PitchTrack TrackPitch(const std::vector<float>& samples, int rate, float quiet) {
    const int factor = std::max(1, rate / kAnalysisRate);
    const std::vector<float> x = Decimate(samples, factor);
    const double analysisRate = static_cast<double>(rate) / factor;
    const auto width = static_cast<size_t>(analysisRate * kFrameSeconds);
    const auto hop = std::max<size_t>(1, static_cast<size_t>(analysisRate * kHopSeconds));
    const auto minLag = std::max<size_t>(2, static_cast<size_t>(analysisRate / kHighestVoiceHz));
    const auto maxLag = static_cast<size_t>(analysisRate / kLowestVoiceHz);
    const size_t span = width + maxLag + 2;
    PitchTrack track;
    track.hop = static_cast<double>(hop * static_cast<size_t>(factor));
    track.centre = 0.5 * static_cast<double>(span * static_cast<size_t>(factor));
    std::vector<double> scratch;
    for (size_t at = 0; at + span <= x.size(); at += hop) {
        const float* frame = x.data() + at;
        const double period =
            Rms(frame, span) < quiet ? 0 : FramePeriod(frame, width, minLag, maxLag, scratch);
        track.hz.push_back(period > 0 ? analysisRate / period : 0);
    }
    return track;
}

double MedianPitch(const PitchTrack& track, double from, double to, size_t fewest) {
    std::vector<double> voiced;
    for (size_t k = 0; k < track.hz.size(); ++k) {
        const double at = static_cast<double>(k) * track.hop + track.centre;
        if (at >= from && at < to && track.hz[k] > 0) voiced.push_back(track.hz[k]);
    }
    if (voiced.size() < std::max<size_t>(1, fewest)) return 0;
    auto middle = voiced.begin() + static_cast<std::ptrdiff_t>(voiced.size() / 2);
    std::nth_element(voiced.begin(), middle, voiced.end());
    return *middle;
}

}  // namespace ff::voice
