// What the software rasterizer spends on a frame like the rhyme's at 1920x1080: an
// opaque background made to cover the screen and squeezed onto it, and a few dozen
// turned see-through pictures; drawn whole, with the shortcuts off (every picture
// sampled, every clear made), and only where five of the pictures moved.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Random.h"
#include "platform/raster/SoftRaster.h"

namespace ff {
namespace {

constexpr glm::ivec2 kScreen{1920, 1080};
constexpr int kSprites = 30;
constexpr int kMoving = 5;

// Writes four bytes a pixel, colour first and alpha last, with rows packed tightly, hence the
// stride of width * 4. Without opaque, alpha is a whole number times 255, so pixels are fully
// clear or fully solid.
RasterImage Noise(Random& random, int width, int height, bool opaque) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < width * height; ++i) {
        for (int c = 0; c < 3; ++c)
            bytes.push_back(static_cast<std::uint8_t>(random.Range(0, 255)));
        bytes.push_back(opaque ? 255 : static_cast<std::uint8_t>(random.Range(0, 1) * 255));
    }
    return RasterImage::FromRgba(bytes.data(), width, height, width * 4, {});
}

// Gives the corners in order round a square. A centre of (100, 100), half 40 and angle 0 give (60,
// 60), (140, 60), (140, 140) and (60, 140).
std::array<glm::vec2, 4> Turned(glm::vec2 centre, float half, float angle) {
    const glm::vec2 across = half * glm::vec2(std::cos(angle), std::sin(angle));
    // A quarter turn of across, of equal length, so the shape stays square at any angle.
    const glm::vec2 down(-across.y, across.x);
    return {centre - across - down, centre + across - down, centre + across + down,
            centre - across + down};
}

// Owns the pictures, their places and the pixel buffer. The seed is fixed, so each benchmark draws
// the same content, and only the frame number passed to Record changes it.
class RhymeLikeFrame {
  public:
    RhymeLikeFrame() : pixels(static_cast<std::size_t>(kScreen.x) * kScreen.y) {
        Random random(3);
        // 1080 * 4 / 3 is 1440 rows, which Record squeezes into the screen's 1080.
        background = Noise(random, kScreen.x, kScreen.y * 4 / 3, true);
        sprite = Noise(random, 256, 256, false);
        for (int i = 0; i < kSprites; ++i)
            centres.emplace_back(random.Range(100.0f, 1820.0f), random.Range(100.0f, 980.0f));
    }

    void Record(SoftRaster& raster, int frame) const {
        raster.Begin(kScreen, Color{0, 0, 0, 1});
        raster.Picture(
            background,
            {glm::vec2(0), glm::vec2(kScreen.x, 0), glm::vec2(kScreen), glm::vec2(0, kScreen.y)},
            Color{});
        for (int i = 0; i < kSprites; ++i) {
            // The first five pictures are 300 pixels wide and sway by up to 0.1 radians; the rest
            // are 80 wide and stay still, so successive frames differ only around those five.
            const float sway = i < kMoving ? 0.1f * std::sin(0.3f * static_cast<float>(frame)) : 0;
            raster.Picture(sprite, Turned(centres[i], i < kMoving ? 150.0f : 40.0f, sway), Color{});
        }
    }
    // Hands out the same buffer each time, so the last frame's pixels are still in it when the
    // next is drawn.
    RasterTarget Target() { return {pixels.data(), kScreen.x, kScreen.y, kScreen.x}; }

  private:
    RasterImage background, sprite;
    std::vector<glm::vec2> centres;
    std::vector<std::uint32_t> pixels;
};

void DrawWhole(benchmark::State& state, bool shortcuts) {
    RhymeLikeFrame frame;
    SoftRaster raster(static_cast<int>(state.range(0)));
    raster.SetShortcuts(shortcuts);
    int n = 0;
    for (auto _ : state) {
        frame.Record(raster, n++);
        raster.Draw(frame.Target());
    }
}

void BM_RasterWholeFrame(benchmark::State& state) {
    DrawWhole(state, true);
}
// Real time is wall-clock time, which also covers work done off the calling thread.
BENCHMARK(BM_RasterWholeFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RasterWholeFrameNoShortcuts(benchmark::State& state) {
    DrawWhole(state, false);
}
BENCHMARK(BM_RasterWholeFrameNoShortcuts)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RasterChangedFrame(benchmark::State& state) {
    RhymeLikeFrame frame;
    SoftRaster raster(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        frame.Record(raster, n++);
        benchmark::DoNotOptimize(raster.DrawChanges(frame.Target()));
    }
}
BENCHMARK(BM_RasterChangedFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace ff
