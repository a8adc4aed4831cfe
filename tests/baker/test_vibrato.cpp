// A held note sounds sung, not held by a machine: every note of 0.4 s or more swings round its
// note by 15 to 30 cents either way, 5 to 6.5 times a second, from its first 0.2 s to its end.
// Measured on the dry voice by aubio's pitch tracker: the sinusoid (and offset) that fits the
// note's frames best, its frequency searched finely; its amplitude is the half extent. A rate
// read from less than a swing and a half is the fit's guess more than the voice's, so the rate
// is held to the band only on notes whose frames span that much; the depth on every held note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "SungVoice.h"

namespace ff {
namespace {

constexpr double kHeld = 0.4;        // seconds: a note this long or longer is held
constexpr double kSetsIn = 0.2;      // seconds after the note's start
constexpr double kVoiceEnds = 0.9;   // of the note: the baker sings a word that long
constexpr double kEndMargin = 0.02;  // seconds before the word's end, where it fades
constexpr double kLeastCents = 15, kMostCents = 30;
constexpr double kSlowest = 5, kFastest = 6.5;
constexpr double kRateSpan = 1.5 / kSlowest;  // seconds of frames a rate is read from
// The search reaches well past the band, so a wrong rate is measured, not clamped.
constexpr double kSearchFrom = 3.5, kSearchTo = 9, kSearchStep = 0.02;

struct Fit {
    double hz = 0, cents = 0, residual = INFINITY, span = 0;
};

double Det(const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// The least-squares fit of c + a sin(wt) + b cos(wt) at one frequency: the normal equations of
// three unknowns, solved by Cramer's rule.
Fit FitAt(const std::vector<test::PitchFrame>& frames, double hz) {
    const double w = 2 * std::numbers::pi * hz;
    double m[3][3] = {}, v[3] = {};
    for (const test::PitchFrame& f : frames) {
        const double basis[3] = {1, std::sin(w * f.time), std::cos(w * f.time)};
        for (int i = 0; i < 3; ++i) {
            v[i] += basis[i] * f.midi;
            for (int j = 0; j < 3; ++j) m[i][j] += basis[i] * basis[j];
        }
    }
    const double d = Det(m);
    Fit fit;
    if (std::fabs(d) < 1e-12) return fit;
    double x[3];
    for (int k = 0; k < 3; ++k) {
        double mk[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) mk[i][j] = j == k ? v[i] : m[i][j];
        x[k] = Det(mk) / d;
    }
    double residual = 0;
    for (const test::PitchFrame& f : frames) {
        const double e =
            f.midi - (x[0] + x[1] * std::sin(w * f.time) + x[2] * std::cos(w * f.time));
        residual += e * e;
    }
    return {hz, std::hypot(x[1], x[2]), residual, frames.back().time - frames.front().time};
}

// On a note too short to read its rate, the depth is that of the best fit within the band:
// over less than a swing, a slow wide arc would fit as well as the swing itself.
Fit BestFit(const std::vector<test::PitchFrame>& frames) {
    Fit best;
    const bool timed = frames.back().time - frames.front().time >= kRateSpan;
    const double from = timed ? kSearchFrom : kSlowest, to = timed ? kSearchTo : kFastest;
    for (double hz = from; hz <= to + 1e-9; hz += kSearchStep) {
        const Fit fit = FitAt(frames, hz);
        if (fit.residual < best.residual) best = fit;
    }
    return best;
}

struct HeldNote {
    std::string word;
    double start;
    Fit fit;
};

class Vibrato : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { name = GetParam(); }
    std::string name;
    const std::filesystem::path stems = FF_SONG_STEMS;
};

TEST_P(Vibrato, EveryHeldNoteSwings15To30CentsAt5To6AndAHalfHertz) {
    const test::ScratchDir scratch;
    const test::SungStem stem = test::ReadSungStem(stems, name, scratch.Path());
    ASSERT_FALSE(stem.notes.empty()) << "the baker wrote no notes for " << name;
    ASSERT_FALSE(stem.frames.empty()) << "aubiopitch did not run";
    std::vector<HeldNote> held;
    for (const test::SungNoteAt& n : stem.notes) {
        if (n.seconds < kHeld) continue;
        const auto frames =
            test::CentsOfNote(n, stem.frames, kSetsIn, n.seconds * kVoiceEnds - kEndMargin);
        ASSERT_GE(frames.size(), 10u) << name << ": \"" << n.word << "\" at " << n.start
                                      << " s is not heard long enough to measure";
        held.push_back({n.word, n.start, BestFit(frames)});
        const Fit& fit = held.back().fit;
        const std::string where = name + ": \"" + n.word + "\" at " + std::to_string(n.start);
        EXPECT_GE(fit.cents, kLeastCents) << where;
        EXPECT_LE(fit.cents, kMostCents) << where;
        if (fit.span < kRateSpan) continue;
        EXPECT_GE(fit.hz, kSlowest) << where;
        EXPECT_LE(fit.hz, kFastest) << where;
    }
    ASSERT_FALSE(held.empty()) << name << " holds no note";
    // The shallowest, the deepest, the slowest and the fastest, for whoever works on the singer.
    auto report = [&](const char* what, auto less) {
        const HeldNote& n = *std::min_element(held.begin(), held.end(), less);
        std::cout << name << ": " << what << " \"" << n.word << "\" at " << n.start << " s, "
                  << n.fit.cents << " cents at " << n.fit.hz << " Hz\n";
    };
    report("shallowest",
           [](const HeldNote& a, const HeldNote& b) { return a.fit.cents < b.fit.cents; });
    report("deepest",
           [](const HeldNote& a, const HeldNote& b) { return a.fit.cents > b.fit.cents; });
    // Of the notes whose rate is read, the others sorting last.
    auto rate = [](const HeldNote& n, double unread) {
        return n.fit.span >= kRateSpan ? n.fit.hz : unread;
    };
    report("slowest", [&](const HeldNote& a, const HeldNote& b) {
        return rate(a, INFINITY) < rate(b, INFINITY);
    });
    report("fastest", [&](const HeldNote& a, const HeldNote& b) {
        return rate(a, -INFINITY) > rate(b, -INFINITY);
    });
}

INSTANTIATE_TEST_SUITE_P(Sung, Vibrato, ::testing::ValuesIn(test::kSungStems));

}  // namespace
}  // namespace ff
