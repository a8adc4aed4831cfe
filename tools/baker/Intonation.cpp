// Time-domain PSOLA. The analysis marks step through each voiced stretch one measured period at a
// time, so neighbouring grains hold the same part of the glottal cycle; the synthesis marks step
// one wanted period at a time, and each takes the grain of the nearest analysis mark. The output's
// period is then the synthesis marks' spacing, exactly, whatever the voice did; the grains are
// never resampled, so the formants stay. Overlapping windows are divided out again, which keeps
// the level where a grain is laid down twice or stretched over a wider gap. Where the voice is
// steady, each grain is the mean of a few neighbouring periods, which keeps the voice and thins
// the breath in it (a pitch tracker, like an ear, hears a breathy vowel's pitch waver).
#include "Intonation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ff::baker {

namespace {

// How many of the track's frames past a voiced one still count as voiced: the joins between a
// vowel and a consonant are held too, since a listener (and a tracker) still hears a pitch there.
constexpr size_t kReach = 4;
// Unvoiced parts are cut into windows this long and laid back where they were.
constexpr double kUnvoicedSeconds = 0.005;
// How far (in periods) a mark may move from where the tracker's pitch puts it.
constexpr double kAlignReach = 0.2;
constexpr size_t kSmoothing = 2;
// Neighbouring periods this close (a share of the period) count as one steady voice.
constexpr double kSteady = 0.02;
// The least sum of windows the output is divided by.
constexpr double kLeastWeight = 0.5;

struct Mark {
    double at;      // sample
    double period;  // samples
};

float SampleAt(const std::vector<float>& x, double at) {
    if (at < 0) return 0;
    const auto k = static_cast<size_t>(at);
    if (k + 1 >= x.size()) return k < x.size() ? x[k] : 0.0f;
    const double f = at - static_cast<double>(k);
    return static_cast<float>(x[k] + (x[k + 1] - x[k]) * f);
}

// The strongest peak in the period after `from`, so a stretch's marks sit on its pulses.
double PeakAfter(const std::vector<float>& x, double from, double period) {
    const auto first = static_cast<size_t>(from);
    const size_t last = std::min(x.size(), first + static_cast<size_t>(period));
    size_t best = first;
    for (size_t i = first; i < last; ++i)
        if (std::fabs(x[i]) > std::fabs(x[best])) best = i;
    return static_cast<double>(best);
}

// Where the period after the mark at `from` really starts, near `guess`: the shift at which the
// next period looks most like the one at `from`. Marks placed by the tracker alone drift
// against the pulses wherever the pitch moves quickly (the tracker's frames average a slide),
// and PSOLA's grains then carry the drift into the output's period.
double Align(const std::vector<float>& x, double from, double guess, double period) {
    const auto reach = static_cast<long>(period * kAlignReach);
    const auto half = static_cast<long>(period * 0.5);
    const auto a = static_cast<long>(std::lround(from)), b = static_cast<long>(std::lround(guess));
    const auto size = static_cast<long>(x.size());
    auto score = [&](long shift) {
        double dot = 0, energy = 1e-12;
        for (long i = -half; i <= half; ++i) {
            const long p = a + i, q = b + shift + i;
            if (p < 0 || q < 0 || p >= size || q >= size) continue;
            dot += static_cast<double>(x[static_cast<size_t>(p)]) * x[static_cast<size_t>(q)];
            energy += static_cast<double>(x[static_cast<size_t>(q)]) * x[static_cast<size_t>(q)];
        }
        return dot / std::sqrt(energy);
    };
    long best = 0;
    double bestScore = score(0);
    for (long shift = -reach; shift <= reach; ++shift) {
        const double s = score(shift);
        if (s > bestScore) best = shift, bestScore = s;
    }
    // Between samples, from a parabola through the best shift and its neighbours.
    const double l = score(best - 1), r = score(best + 1);
    const double bend = l - 2 * bestScore + r;
    const double fine = bend < 0 ? std::clamp(0.5 * (l - r) / bend, -0.5, 0.5) : 0;
    return static_cast<double>(b + best) + fine;
}

std::vector<Mark> AnalysisMarks(const Sound& sound, const PitchTrack& track) {
    std::vector<Mark> marks;
    const auto n = static_cast<double>(sound.samples.size());
    const double unvoicedStep = kUnvoicedSeconds * sound.rate;
    bool voiced = false;
    for (double at = 0; at < n;) {
        const double hz = track.At(at, kReach);
        if (hz <= 0) {
            voiced = false;
            at += unvoicedStep;
            continue;
        }
        const double period = sound.rate / hz;
        if (!voiced)
            at = PeakAfter(sound.samples, at, period);
        else
            at = Align(sound.samples, marks.back().at, at, period);
        voiced = true;
        marks.push_back({at, period});
        at += period;
    }
    return marks;
}

// The analysis mark nearest the sample, or null when none is within its own period.
const Mark* Nearest(const std::vector<Mark>& marks, double at) {
    auto after = std::lower_bound(marks.begin(), marks.end(), at,
                                  [](const Mark& m, double t) { return m.at < t; });
    const Mark* best = nullptr;
    if (after != marks.end()) best = &*after;
    if (after != marks.begin()) {
        const Mark* before = &*(after - 1);
        if (!best || at - before->at < best->at - at) best = before;
    }
    if (best && std::fabs(best->at - at) > best->period) return nullptr;
    return best;
}

// Adds the input around `from`, under a Hann window `half` samples either side, at `to`.
void AddGrain(const std::vector<float>& x, double from, double to, double half,
              std::vector<double>& out, std::vector<double>& weight) {
    const auto firstIndex = static_cast<long>(std::ceil(to - half));
    const auto lastIndex = static_cast<long>(std::floor(to + half));
    const long size = static_cast<long>(out.size());
    for (long i = std::max(0L, firstIndex); i <= std::min(size - 1, lastIndex); ++i) {
        const double d = static_cast<double>(i) - to;
        const double w = 0.5 * (1 + std::cos(std::numbers::pi * d / half));
        out[static_cast<size_t>(i)] += w * SampleAt(x, from + d);
        weight[static_cast<size_t>(i)] += w;
    }
}

// Adds the grain of mark `k`, averaged with its neighbours' in the same stretch: the periods
// of a steady voice add up, the breath between them does not.
void AddVoicedGrain(const std::vector<float>& x, const std::vector<Mark>& marks, size_t k,
                    double to, double half, std::vector<double>& out, std::vector<double>& weight) {
    const size_t first = k >= kSmoothing ? k - kSmoothing : 0;
    const size_t last = std::min(marks.size() - 1, k + kSmoothing);
    // Only where the voice is steady: averaged across a slide, the grain would blur its period.
    auto joined = [&](size_t a) {
        const double spacing = marks[a + 1].at - marks[a].at;
        return std::fabs(spacing - marks[k].period) < kSteady * marks[k].period;
    };
    size_t firstJoined = k, lastJoined = k;
    while (firstJoined > first && joined(firstJoined - 1)) --firstJoined;
    while (lastJoined < last && joined(lastJoined)) ++lastJoined;
    const auto firstIndex = static_cast<long>(std::ceil(to - half));
    const auto lastIndex = static_cast<long>(std::floor(to + half));
    const long size = static_cast<long>(out.size());
    for (long i = std::max(0L, firstIndex); i <= std::min(size - 1, lastIndex); ++i) {
        const double d = static_cast<double>(i) - to;
        const double w = 0.5 * (1 + std::cos(std::numbers::pi * d / half));
        double sum = 0, total = 0;
        for (size_t m = firstJoined; m <= lastJoined; ++m) {
            const double g = m == k ? 1.0 : 0.5;
            sum += g * SampleAt(x, marks[m].at + d);
            total += g;
        }
        out[static_cast<size_t>(i)] += w * sum / total;
        weight[static_cast<size_t>(i)] += w;
    }
}

}  // namespace

Sound HoldPitch(const Sound& sound, const PitchTrack& track, const PitchCurve& wanted) {
    if (sound.samples.empty() || track.hz.empty()) return sound;
    const std::vector<Mark> marks = AnalysisMarks(sound, track);
    const std::vector<float>& x = sound.samples;
    std::vector<double> out(x.size(), 0.0), weight(x.size(), 0.0);
    const double unvoicedStep = kUnvoicedSeconds * sound.rate;
    const auto n = static_cast<double>(x.size());
    auto voicedAt = [&](double at) {
        return track.At(at, kReach) > 0 ? Nearest(marks, at) : nullptr;
    };
    auto periodAt = [&](double at) { return sound.rate / wanted(at / sound.rate); };
    // Where the next pulse falls had the voice gone on through a consonant: the syllable after
    // it picks up the same train of pulses, as one breath of a singer's does.
    double pulse = 0;
    for (double at = 0; at < n;) {
        const Mark* mark = voicedAt(at);
        if (mark && pulse > at && pulse < n) {
            if (const Mark* onTrain = voicedAt(pulse)) at = pulse, mark = onTrain;
        }
        if (!mark) {
            AddGrain(x, at, at, unvoicedStep, out, weight);
            at += unvoicedStep;
            while (pulse < at) pulse += periodAt(pulse);
            continue;
        }
        const double period = periodAt(at);
        AddVoicedGrain(x, marks, static_cast<size_t>(mark - marks.data()), at,
                       std::max(mark->period, period), out, weight);
        at += period;
        pulse = at;
    }
    Sound held;
    held.rate = sound.rate;
    held.samples.resize(x.size());
    // Where the windows overlap the level is divided back; where they barely reach (the edges
    // of a stretch, a join between a consonant and a syllable) it fades with them instead, since
    // dividing by a window's thin tail would start its grain at full level in one sample.
    for (size_t i = 0; i < x.size(); ++i)
        held.samples[i] = static_cast<float>(out[i] / std::max(weight[i], kLeastWeight));
    return held;
}

}  // namespace ff::baker
