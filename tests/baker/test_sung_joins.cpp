// The sung voices have no clicks where the baker joins their pieces (syllables, grains, words):
// a click is a jump from one sample to the next well above the voice's own. A voice's steepest
// jumps come with its pulses, once a period, so each jump is set against the steepest within
// 15 ms either side of it (leaving out the 1 ms around it, the pulse itself): the said words the
// singer starts from stay under 1.5 times that, and a plosive's burst after its closure (the g
// of "finger"), steeper once the word is moved up to its note, comes to about 2.8 in the lifted
// verses; a grain started at full level after a gap, planted in each voice below, stands at 9
// and more. The limit sits between the two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "SungVoice.h"

namespace ff {
namespace {

constexpr double kNear = 0.001, kAround = 0.015;  // seconds either side
constexpr double kMostRatio = 4.0;
constexpr double kAudible = 0.03;  // of full scale: a smaller jump is below the voice's noise

struct Jump {
    double time = 0, size = 0, ratio = 0;
};

// The jump that stands out most against the voice's own steepest around it.
Jump LargestJump(const std::vector<float>& x) {
    Jump worst;
    const size_t n = x.size();
    const auto near = static_cast<size_t>(kNear * test::kAubioRate);
    const auto around = static_cast<size_t>(kAround * test::kAubioRate);
    // The steepest jump of each block of `near` samples, so a window's steepest is quick to find.
    std::vector<double> jump(n, 0.0), block((n + near - 1) / near, 0.0);
    for (size_t i = 1; i < n; ++i) {
        jump[i] = std::fabs(static_cast<double>(x[i]) - x[i - 1]);
        block[i / near] = std::max(block[i / near], jump[i]);
    }
    const size_t reach = around / near;
    for (size_t i = 1; i < n; ++i) {
        if (jump[i] < kAudible) continue;
        const size_t b = i / near;
        double steepest = 1e-4;
        for (size_t k = b > reach ? b - reach : 0; k + 1 < b; ++k)
            steepest = std::max(steepest, block[k]);
        for (size_t k = b + 2; k <= std::min(block.size() - 1, b + reach); ++k)
            steepest = std::max(steepest, block[k]);
        const double ratio = jump[i] / steepest;
        if (ratio > worst.ratio)
            worst = {static_cast<double>(i) / test::kAubioRate, jump[i], ratio};
    }
    return worst;
}

class SungJoins : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { name = GetParam(); }
    std::string name;
    const std::filesystem::path stems = FF_SONG_STEMS;
};

TEST_P(SungJoins, NoSampleJumpsFarAboveTheVoiceAroundIt) {
    const test::ScratchDir scratch;
    const std::vector<float> x =
        test::ReadSamples(stems / ("voice_" + name + ".wav"), scratch.Path() / "voice.raw");
    ASSERT_FALSE(x.empty()) << "sox could not read the voice of " << name;
    const Jump worst = LargestJump(x);
    // The measure itself hears a join's click: the voice faded out, silent for 2 ms and started
    // again at full level, at its loudest sample.
    std::vector<float> clicked = x;
    const auto loudest = std::max_element(
        x.begin(), x.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    const auto at = static_cast<size_t>(loudest - x.begin());
    const auto cut = static_cast<size_t>(0.002 * test::kAubioRate);
    for (size_t k = 1; k <= 2 * cut && k <= at; ++k)
        clicked[at - k] *= k <= cut ? 0.0f : static_cast<float>(k - cut) / static_cast<float>(cut);
    const double planted = LargestJump(clicked).ratio;
    EXPECT_GT(planted, kMostRatio) << "the measure misses a click";
    EXPECT_LE(worst.ratio, kMostRatio)
        << name << ": a jump of " << worst.size << " at " << worst.time << " s";
    std::cout << name << ": the largest jump, " << worst.ratio << " times the voice around it ("
              << worst.size << ") at " << worst.time << " s; a planted click " << planted << "\n";
}

INSTANTIATE_TEST_SUITE_P(Sung, SungJoins, ::testing::ValuesIn(test::kSungStems));

}  // namespace
}  // namespace ff
