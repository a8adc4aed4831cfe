// The software rasterizer: which pixels a picture covers, how it is sampled, tinted
// and blended, clipped, turned and mirrored, and that the threads draw what one does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/raster/SoftRaster.h"

namespace ff {
namespace {

using Corners = std::array<glm::vec2, 4>;

// Corners run top left, top right, bottom right, bottom left, with y growing downwards. The order
// carries the mapping, since the first corner is where the picture's own top left goes; the
// mirrored case below is this box with its left and right corners swapped.
Corners Box(glm::vec2 at, glm::vec2 size) {
    return {at, at + glm::vec2(size.x, 0), at + size, at + glm::vec2(0, size.y)};
}

// An image from straight RGBA pixels given as 0xRRGGBBAA, row after row.
RasterImage Image(int width, int height, const std::vector<std::uint32_t>& rrggbbaa,
                  PixelLayout layout = {}) {
    std::vector<std::uint8_t> bytes;
    // Taking the bytes out by shifting gives R, G, B, A in memory on a machine of any byte order,
    // which copying the 32-bit values whole would not.
    for (std::uint32_t p : rrggbbaa)
        for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(p >> shift));
    return RasterImage::FromRgba(bytes.data(), width, height, width * 4, layout);
}

// A frame of pixels drawn by a raster, read back as r, g, b.
class Frame {
  public:
    // Starts from a fill that is neither black nor white, so a pixel the raster skipped does not
    // pass for a cleared one.
    Frame(int width, int height)
        : width(width), height(height), pixels(width * height, 0xDEADBEEF) {}
    // The target points into this frame's own pixels, so the frame must outlive the draw and its
    // vector must not be resized meanwhile. The last value is the distance between rows, in
    // pixels.
    RasterTarget Target() { return {pixels.data(), width, height, width}; }
    glm::ivec3 At(int x, int y, PixelLayout layout = {}) const {
        // The layout holds the bit position of each channel, so it must be the one the raster drew
        // with; another would swap the channels read here.
        const std::uint32_t p = pixels[y * width + x];
        return {int(p >> layout.red & 0xFF), int(p >> layout.green & 0xFF),
                int(p >> layout.blue & 0xFF)};
    }
    int width, height;
    std::vector<std::uint32_t> pixels;
};

const Color kBlack{0, 0, 0, 1};
const glm::ivec3 kBlackRgb{0, 0, 0};

// Compares channel by channel, and a tolerance of 0 asks for the exact value. Tests whose result
// depends on rounding pass a small one.
void ExpectNear(glm::ivec3 got, glm::ivec3 want, int tolerance, const std::string& what) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(got[c], want[c], tolerance)
            << what << " channel " << c << ": got " << got.r << "," << got.g << "," << got.b;
}

TEST(SoftRaster, APictureCoversThePixelsWhoseCentresItHoldsAndNothingElse) {
    SoftRaster raster(1);
    const RasterImage red = Image(1, 1, {0xFF0000FF});
    Frame frame(10, 10);
    raster.Begin({10, 10}, kBlack);
    raster.Picture(red, Box({2.4f, 3.5f}, {4.2f, 2.0f}), Color{});  // x 2.4..6.6, y 3.5..5.5
    raster.Draw(frame.Target());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // A pixel counts by its centre. Across, 2.5 to 6.5 lie within 2.4..6.6, giving columns
            // 2 to 6. Down, the centre 3.5 sits on the top edge and is in, while 5.5 sits on the
            // bottom edge and is out, so two pictures sharing an edge would not both claim a
            // pixel.
            const bool inside = x >= 2 && x <= 6 && y >= 3 && y <= 4;
            ExpectNear(frame.At(x, y), inside ? glm::ivec3(255, 0, 0) : kBlackRgb, 0,
                       "pixel " + std::to_string(x) + "," + std::to_string(y));
        }
}

struct TintCase {
    const char* name;
    std::uint32_t picture;  // 0xRRGGBBAA
    Color tint;
    Color clear;
    // Red, green and blue from 0 to 255, after the tinted picture is blended over the clear
    // colour.
    glm::ivec3 want;
};

class SoftRasterTint : public ::testing::TestWithParam<TintCase> {};

TEST_P(SoftRasterTint, TintsAndBlendsAsStraightAlphaDoes) {
    const TintCase& c = GetParam();
    SoftRaster raster(1);
    // All four texels are alike, so sampling cannot change the colour and the result depends on
    // tint and blending alone. For example, red with alpha 0x80 over blue gives 255 * 128 / 255 =
    // 128 red and leaves 127 blue.
    const RasterImage image = Image(2, 2, std::vector<std::uint32_t>(4, c.picture));
    Frame frame(8, 8);
    raster.Begin({8, 8}, c.clear);
    raster.Picture(image, Box({0, 0}, {8, 8}), c.tint);
    raster.Draw(frame.Target());
    ExpectNear(frame.At(4, 4), c.want, 2, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftRasterTint,
    ::testing::Values(
        TintCase{"opaque", 0x336699FF, Color{}, kBlack, {0x33, 0x66, 0x99}},
        TintCase{"half see-through over white",
                 0x000000FF,
                 Color{1, 1, 1, 0.5f},
                 Color{1, 1, 1, 1},
                 {128, 128, 128}},
        TintCase{"see-through pixels", 0xFF000080, Color{}, Color{0, 0, 1, 1}, {128, 0, 127}},
        TintCase{"coloured tint", 0xFFFFFFFF, Color{1, 0.5f, 0, 1}, kBlack, {255, 128, 0}},
        TintCase{"invisible pixels leave the screen",
                 0xFF000000,
                 Color{},
                 Color{0, 1, 0, 1},
                 {0, 255, 0}}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in a parameter's name, so "half
        // see-through over white" becomes "half_see_through_over_white". Names must still differ
        // after this.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(SoftRaster, SamplesBetweenTexelsAndClampsAtTheEdges) {
    SoftRaster raster(1);
    // Black on the left, white on the right, drawn 40 pixels wide.
    const RasterImage ramp = Image(2, 1, {0x000000FF, 0xFFFFFFFF});
    Frame frame(40, 4);
    // Cleared to red, so that an edge mixed with what lies behind the picture would show up as a
    // red tinge in the black or white.
    raster.Begin({40, 4}, Color{1, 0, 0, 1});
    raster.Picture(ramp, Box({0, 0}, {40, 4}), Color{});
    raster.Draw(frame.Target());
    // Pixel 0 has its centre at 0.5 / 20 - 0.5 = -0.475 texels, left of the first texel's centre,
    // so it clamps to pure black. Pixel 39 lands at 1.475 and clamps to pure white.
    ExpectNear(frame.At(0, 1), kBlackRgb, 0, "left edge");
    ExpectNear(frame.At(39, 1), {255, 255, 255}, 0, "right edge");
    // The centre 20.5 lands at 20.5 / 20 - 0.5 = 0.525 between the two texels, and 0.525 * 255 is
    // about 134. The tolerance leaves room for coarser blend weights.
    ExpectNear(frame.At(20, 1), {134, 134, 134}, 8, "between the texels");
    EXPECT_LT(frame.At(15, 1).r, frame.At(25, 1).r);
}

struct TurnCase {
    const char* name;
    Corners corners;
    // Both must lie in the outer quarter of the picture's width. Nearer the middle, the two texels
    // blend and the exact colours expected below would not hold.
    glm::ivec2 redAt, greenAt;  // pixels showing the picture's left and right halves
};

class SoftRasterTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(SoftRasterTurn, MapsThePictureToItsCorners) {
    const TurnCase& c = GetParam();
    SoftRaster raster(1);
    const RasterImage halves = Image(2, 1, {0xFF0000FF, 0x00FF00FF});
    Frame frame(40, 40);
    raster.Begin({40, 40}, kBlack);
    raster.Picture(halves, c.corners, Color{});
    raster.Draw(frame.Target());
    ExpectNear(frame.At(c.redAt.x, c.redAt.y), {255, 0, 0}, 0, std::string(c.name) + " red");
    ExpectNear(frame.At(c.greenAt.x, c.greenAt.y), {0, 255, 0}, 0, std::string(c.name) + " green");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftRasterTurn,
    ::testing::Values(
        TurnCase{"upright", Box({0, 0}, {40, 40}), {5, 20}, {35, 20}},
        // Turned a quarter clockwise: the picture's left lies at the top.
        TurnCase{"turned",
                 {glm::vec2(40, 0), glm::vec2(40, 40), glm::vec2(0, 40), glm::vec2(0, 0)},
                 {20, 5},
                 {20, 35}},
        TurnCase{"mirrored",
                 {glm::vec2(40, 0), glm::vec2(0, 0), glm::vec2(0, 40), glm::vec2(40, 40)},
                 {35, 20},
                 {5, 20}},
        // Not a parallelogram: drawn as two triangles, each with its own mapping.
        TurnCase{"trapezoid",
                 {glm::vec2(10, 0), glm::vec2(30, 0), glm::vec2(40, 40), glm::vec2(0, 40)},
                 {6, 35},
                 {34, 35}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftRaster, ATrapezoidHasNoGapAlongItsDiagonal) {
    SoftRaster raster(1);
    const RasterImage white = Image(1, 1, {0xFFFFFFFF});
    Frame frame(40, 40);
    raster.Begin({40, 40}, kBlack);
    raster.Picture(white, {glm::vec2(10, 0), glm::vec2(30, 0), glm::vec2(40, 40), glm::vec2(0, 40)},
                   Color{});
    raster.Draw(frame.Target());
    // Columns 12 to 27 lie inside the trapezoid on every row, even at the top where it spans just
    // 10 to 30, and either diagonal crosses them. A pixel missed by both triangles would keep the
    // black clear colour.
    for (int y = 1; y < 39; ++y)
        for (int x = 12; x < 28; ++x) ASSERT_EQ(frame.At(x, y).r, 255) << x << "," << y;
}

TEST(SoftRaster, ClipsToTheGameAreaAndOffsetsByIt) {
    SoftRaster raster(1);
    const RasterImage blue = Image(1, 1, {0x0000FFFF});
    Frame frame(20, 10);
    raster.Begin({20, 10}, kBlack);
    // An origin and a size: columns 5 to 14 may be drawn. Later coordinates count from that
    // origin, so the rectangle at 0,0 lands on columns 5 and 6 of the frame.
    raster.SetClip({5, 0}, {10, 10});
    raster.Picture(blue, Box({-100, -100}, {300, 300}), Color{});
    raster.Rect({0, 0}, {2, 2}, Color{1, 0, 0, 1});
    raster.Draw(frame.Target());
    ExpectNear(frame.At(4, 5), kBlackRgb, 0, "left of the area");
    ExpectNear(frame.At(15, 5), kBlackRgb, 0, "right of the area");
    ExpectNear(frame.At(10, 5), {0, 0, 255}, 0, "inside");
    ExpectNear(frame.At(6, 1), {255, 0, 0}, 0, "a rectangle at the area's corner");
    ExpectNear(frame.At(8, 1), {0, 0, 255}, 0, "beside the rectangle");
}

TEST(SoftRaster, DegenerateAndFarAwayPicturesDrawNothingAndNeverReachOutside) {
    SoftRaster raster(1);
    const RasterImage white = Image(1, 1, {0xFFFFFFFF});
    Frame frame(16, 16);
    const std::uint32_t guard = 0x12345678;
    // The target starts one row in, at offset 16, which leaves row 0 and row 17 of the buffer to
    // catch writes above or below it.
    std::vector<std::uint32_t> padded(16 * 18, guard);  // a row of guard either side
    raster.Begin({16, 16}, kBlack);
    raster.Picture(white, Box({3, 3}, {0, 5}), Color{});                    // no width
    raster.Picture(white, Box({1e7f, 1e7f}, {10, 10}), Color{});            // far away
    // Its bottom edge is at -1e7 + (1e7 + 2) = 2. Floats hold whole numbers of this size exactly,
    // so the edge does not drift and two rows are covered.
    raster.Picture(white, Box({-1e7f, -1e7f}, {2e7f, 1e7f + 2}), Color{});  // huge
    raster.Picture(white, Box({4, 4}, {4, 4}), Color{1, 1, 1, 0});          // invisible
    raster.Draw({padded.data() + 16, 16, 16, 16});
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(padded[x], guard);
        EXPECT_EQ(padded[17 * 16 + x], guard);
    }
    // The huge one covers the top two rows only.
    EXPECT_EQ(padded[16 + 5] & 0xFF, 0xFFu);
    // Row 5, column 5 lies below the huge picture but within the invisible one, so this also
    // checks that a tint with zero alpha leaves no mark.
    EXPECT_EQ(padded[16 + 5 * 16 + 5] & 0xFF, 0x00u);
}

TEST(SoftRaster, APictureAtItsOwnSizeShowsItsPixelsBlendedOverTheClearColour) {
    // Large enough that most of each row is drawn by the unclamped inner loop.
    Random random(3);
    std::vector<std::uint32_t> straight(64 * 48);
    // Doubling spreads a 31-bit number over all 32 bits, and adding one makes the alpha byte odd,
    // hence at least 1. The invisible pixel set below is thus the sole one with zero alpha.
    for (auto& p : straight) p = static_cast<std::uint32_t>(random.Range(0, 0x7FFFFFFF)) * 2 + 1;
    straight[5] &= 0xFFFFFF00u;  // one invisible pixel, one opaque
    straight[6] |= 0xFFu;
    // Image, raster and read-back must share one layout, because an image's pixels are stored in
    // the target's channel order when it is made.
    for (PixelLayout layout : {PixelLayout{}, PixelLayout{0, 8, 16}, PixelLayout{24, 16, 8}}) {
        const RasterImage image = Image(64, 48, straight, layout);
        SoftRaster raster(2, layout);
        Frame frame(80, 60);
        raster.Begin({80, 60}, Color{0, 0, 0, 1});
        // At whole-pixel corners and its own size, each pixel centre falls on a texel centre, so
        // neighbours add nothing and each texel can be checked by itself.
        raster.Picture(image, Box({8, 6}, {64, 48}), Color{});
        raster.Draw(frame.Target());
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const std::uint32_t p = straight[y * 64 + x];
                const int a = static_cast<int>(p & 0xFF);
                // Over black, blending leaves colour times alpha: 200 with alpha 101 gives 200 *
                // 101 / 255 = 79, rounded down. The limit of 3 below is the sum over the three
                // channels, to allow for other rounding.
                const glm::ivec3 want((p >> 24) * a / 255, (p >> 16 & 0xFF) * a / 255,
                                      (p >> 8 & 0xFF) * a / 255);
                const glm::ivec3 got = frame.At(x + 8, y + 6, layout);
                ASSERT_LE(glm::abs(got - want).x + glm::abs(got - want).y + glm::abs(got - want).z,
                          3)
                    << x << "," << y << " in layout " << layout.red;
            }
    }
}

TEST(SoftRaster, ATargetSmallerThanTheFrameIsDrawnInPartAndNeverPast) {
    // The window shrank between the frame's start and its drawing.
    SoftRaster raster(2);
    const RasterImage white = Image(1, 1, {0xFFFFFFFF});
    const std::uint32_t guard = 0x12345678;
    // Rows are 20 pixels apart but 16 are drawn, and 10 of the 12 rows, leaving guard pixels to
    // the right and below.
    std::vector<std::uint32_t> pixels(20 * 12, guard);
    raster.Begin({40, 30}, kBlack);
    raster.Picture(white, Box({0, 0}, {40, 30}), Color{});
    raster.Rect({0, 0}, {40, 30}, Color{1, 0, 0, 0.5f});
    raster.Draw({pixels.data(), 16, 10, 20});  // 16x10 pixels of rows 20 apart
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool drawn = x < 16 && y < 10;
            // Checks both ways: a pixel inside must have changed and one outside must not. It
            // relies on the drawn colour, a half-red white, being different from the guard.
            ASSERT_EQ(pixels[y * 20 + x] == guard, !drawn) << x << "," << y;
        }
}

TEST(SoftRaster, ManyThreadsDrawWhatOneDraws) {
    Random random(7);
    std::vector<RasterImage> images;
    for (int i = 0; i < 4; ++i) {
        std::vector<std::uint32_t> pixels(32 * 32);
        for (auto& p : pixels) p = static_cast<std::uint32_t>(random.Range(0, 0x7FFFFFFF)) * 2 + 1;
        images.push_back(Image(32, 32, pixels));
    }
    struct Sprite {
        int image;
        Corners corners;
        Color tint;
    };
    std::vector<Sprite> sprites;
    for (int i = 0; i < 300; ++i) {
        // Centres reach 20 pixels beyond the 320x240 frame, so sprites can cross its edges as well
        // as overlap each other.
        const glm::vec2 centre(random.Range(-20.0f, 340.0f), random.Range(-20.0f, 260.0f));
        const float angle = random.Range(0.0f, 6.3f), size = random.Range(4.0f, 90.0f);
        const glm::vec2 across = size * glm::vec2(std::cos(angle), std::sin(angle));
        // A quarter turn of the across vector: (1, 0) becomes (0, 1), which is down on screen. The
        // corners below then keep the order of Box, and the square's side is twice the size drawn
        // above.
        const glm::vec2 down(-across.y, across.x);
        sprites.push_back({i % 4,
                           {centre - across - down, centre + across - down, centre + across + down,
                            centre - across + down},
                           Color{1, 1, 1, random.Range(0.0f, 1.0f)}});
    }
    // Each run gets a fresh raster and frame but the same sprites in the same order. Order
    // matters, since see-through sprites blend over those before them.
    auto draw = [&](int threads) {
        SoftRaster raster(threads);
        Frame frame(320, 240);
        raster.Begin({320, 240}, Color{0.2f, 0.4f, 0.6f, 1});
        for (const Sprite& s : sprites) raster.Picture(images[s.image], s.corners, s.tint);
        raster.Draw(frame.Target());
        return frame.pixels;
    };
    const auto one = draw(1);
    // Compared bit for bit with no tolerance, so the way work is shared among threads may not
    // alter even the rounding of a pixel.
    EXPECT_EQ(draw(4), one);
    EXPECT_EQ(draw(8), one);
}

TEST(RasterImage, PremultipliesInTheTargetsByteOrderAndKnowsWhenItIsOpaque) {
    const PixelLayout bgr{0, 8, 16};
    const RasterImage image = Image(2, 1, {0xFF8000FF, 0xFF800080}, bgr);
    ASSERT_EQ(image.pixels.size(), 2u);
    EXPECT_FALSE(image.opaque);
    // Alpha takes the top byte, then blue, green and red going down in this layout. With full
    // alpha the colours stay as given.
    EXPECT_EQ(image.pixels[0], 0xFF0080FFu);
    // With alpha 0x80, red becomes 255 * 128 / 255 = 0x80 and green 128 * 128 / 255 = 64, or 0x40.
    // This one pixel is enough to make the image not opaque.
    EXPECT_EQ(image.pixels[1], 0x80004080u);
    EXPECT_TRUE(Image(1, 1, {0x102030FF}).opaque);
    // Null source bytes give an image without pixels, despite the size asked for.
    EXPECT_TRUE(RasterImage::FromRgba(nullptr, 4, 4, 16, {}).pixels.empty());
    // Red and green would share the same bits, so such a layout is refused.
    EXPECT_FALSE((PixelLayout{16, 16, 0}).Valid());
}

}  // namespace
}  // namespace ff
