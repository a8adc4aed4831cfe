// The flash measure on frames made to order (a screen flashing fast or slowly, a small part
// flashing, bright swings, a slow fade), and on a scene tapped all over, which never flashes
// more than three times a second, lively or calm.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FlashMeasure.h"
#include "FlashRun.h"
#include "ScratchDir.h"
#include "platform/headless/FileDecoder.h"

namespace ff {
namespace {

constexpr int kSide = 64;

// A frame of grey `level` (0..255) over the share `area` of its rows, mid grey below.
std::vector<std::uint32_t> Frame(int level, float area = 1.0f) {
    std::vector<std::uint32_t> rgba(kSide * kSide, 0xff808080u);
    const auto grey = static_cast<std::uint32_t>(level);
    const int rows = static_cast<int>(area * kSide);
    for (int i = 0; i < rows * kSide; ++i)
        rgba[static_cast<std::size_t>(i)] = 0xff000000u | grey << 16 | grey << 8 | grey;
    return rgba;
}

struct FlashCase {
    const char* what;
    int hertz;  // full cycles a second, dark to light and back
    int dark, light;
    float area;
    int most;  // flashes in the busiest second
};

TEST(FlashMeasureTest, CountsOpposingSwingsOverAQuarterOfTheScreen) {
    const std::vector<FlashCase> cases = {
        {"the whole screen at five a second", 5, 0, 255, 1.0f, 5},
        {"the whole screen at two a second", 2, 0, 255, 1.0f, 2},
        {"a tenth of the screen at ten a second", 10, 0, 255, 0.1f, 0},
        {"a third of the screen at three a second", 3, 20, 200, 0.34f, 3},
        {"a swing between two bright greys", 5, 235, 255, 1.0f, 0},
        {"a swing too small to count", 5, 100, 120, 1.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FlashMeasure measure;
        const int fps = 60;
        for (int frame = 0; frame < 3 * fps; ++frame) {
            const bool light = frame * c.hertz * 2 / fps % 2 == 1;
            measure.Add(frame / static_cast<double>(fps), kSide, kSide,
                        Frame(light ? c.light : c.dark, c.area));
        }
        EXPECT_EQ(measure.MostInASecond(), c.most);
    }
}

// Something bright moving across a dark screen, however wide, flashes each place it passes
// once, not the screen.
TEST(FlashMeasureTest, ABarSweepingAcrossIsNoFlash) {
    FlashMeasure measure;
    for (int frame = 0; frame < 120; ++frame) {
        std::vector<std::uint32_t> rgba(kSide * kSide, 0xff000000u);
        const int left = frame - kSide / 2;  // half the screen wide, a screen a second
        for (int y = 0; y < kSide; ++y)
            for (int x = std::max(0, left); x < std::min(kSide, left + kSide / 2); ++x)
                rgba[static_cast<std::size_t>(y) * kSide + x] = 0xffffffffu;
        measure.Add(frame / 60.0, kSide, kSide, rgba);
    }
    EXPECT_EQ(measure.MostInASecond(), 0);
    EXPECT_LE(measure.WidestShare(), 0.25f);
}

// A fade to white and back over a second is one flash, however gently its frames step.
TEST(FlashMeasureTest, ASlowFadeCountsOnceAtItsFullSwing) {
    FlashMeasure measure;
    for (int frame = 0; frame <= 60; ++frame) {
        const double t = frame / 60.0;
        const int level =
            static_cast<int>(255 * (frame <= 30 ? frame / 30.0 : (60 - frame) / 30.0));
        measure.Add(t, kSide, kSide, Frame(level));
    }
    EXPECT_EQ(measure.Flashes().size(), 1u);
    EXPECT_FLOAT_EQ(measure.WidestShare(), 1.0f);
}

// The busiest scene for taps: no second of it flashes more than three times.
TEST(FlashMeasureTest, TheEggBreakGameTappedAllOverFlashesAtMostThreeTimesASecond) {
    test::ScratchDir dir;
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "lively");
        FlashRunSetup setup;
        setup.scene = "eggBreakGame";
        setup.assets = FF_ASSET_DIR;
        setup.scratch = dir.Path() / (calm ? "calm" : "lively");
        setup.seconds = 6;
        setup.framesPerSecond = 20;
        setup.taps = true;
        setup.calm = calm;
        const FlashFigures figures = MeasureFlashes(setup);
        if (!figures.drawn && figures.error.find("SDL") != std::string::npos)
            GTEST_SKIP() << figures.error;
        ASSERT_TRUE(figures.drawn) << figures.error;
        EXPECT_EQ(figures.frames, 120);
        EXPECT_LE(figures.mostInASecond, 3);
    }
}

}  // namespace
}  // namespace ff
