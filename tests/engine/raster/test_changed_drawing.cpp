// Drawing only what changed: a frame drawn over the one before it, where the two differ,
// holds every pixel a whole drawing of it would, and nothing is drawn elsewhere; the
// shortcuts (pictures copied, covered clears left out) change no pixel either.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/raster/SoftRaster.h"

namespace ff {
namespace {

using Corners = std::array<glm::vec2, 4>;

// Small enough to compare every pixel, with unequal sides so that mixing up width and height
// shows.
constexpr glm::ivec2 kSize{96, 64};
// Pixels are filled with this before a drawing, so those that still hold it were not drawn. None
// of its bytes is 255, so no fully opaque pixel can equal it.
constexpr std::uint32_t kPoison = 0xDEADBEEF;

// The corners run around the box: the start, along x, the opposite one, then along y. Corners 0
// and 2 are thus opposite, which Record relies on, and a negative size gives a mirrored box.
Corners Box(glm::vec2 at, glm::vec2 size) {
    return {at, at + glm::vec2(size.x, 0), at + size, at + glm::vec2(0, size.y)};
}

// Random premultiplied pixels, opaque or of any alpha.
RasterImage Noise(Random& random, int width, int height, bool opaque) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < width * height; ++i) {
        for (int c = 0; c < 3; ++c)
            bytes.push_back(static_cast<std::uint8_t>(random.Range(0, 255)));
        bytes.push_back(opaque ? 255 : static_cast<std::uint8_t>(random.Range(0, 255)));
    }
    return RasterImage::FromRgba(bytes.data(), width, height, width * 4, {});
}

struct Sprite {
    int image;  // into Pictures::images; -1: a filled rectangle
    Corners corners;
    Color tint;
};

// An opaque background the size of the frame and a few pictures over it.
struct Pictures {
    Pictures() {
        // The fixed seed gives every Pictures the same pixels, so a failure can be repeated. All
        // the images draw on one generator, so adding or reordering them changes the ones after.
        Random random(11);
        images.push_back(Noise(random, kSize.x, kSize.y, true));
        images.push_back(Noise(random, 16, 16, false));
        images.push_back(Noise(random, 12, 20, false));
        images.push_back(Noise(random, 10, 10, true));
        // 64 * 4 / 3 is 85 rows, more than the frame has, so drawing it at the frame's size
        // squeezes it in height only.
        images.push_back(Noise(random, kSize.x, kSize.y * 4 / 3, true));
    }
    std::vector<RasterImage> images;
};

// The change cases pick sprites by their index here, and their allowed rectangles are worked out
// from these boxes. The second picture lies partly over the first, so their order shows; changing
// an entry means working those rectangles out again.
std::vector<Sprite> FirstFrame() {
    return {{0, Box({0, 0}, glm::vec2(kSize)), Color{}},
            {1, Box({10.5f, 8.25f}, {24, 24}), Color{}},
            {2, Box({20, 14}, {12, 20}), Color{1, 1, 1, 0.7f}},
            {3, Box({60, 30}, {10, 10}), Color{}},
            {-1, Box({70.5f, 4}, {12, 9}), Color{0.2f, 0.8f, 0.4f, 0.5f}}};
}

// Only records the frame, in order from back to front; pixels are written by the Draw or
// DrawChanges that follows. A rectangle is given by its start and size, so its corners must form
// an upright box.
void Record(SoftRaster& raster, const Pictures& pictures, const std::vector<Sprite>& sprites) {
    raster.Begin(kSize, Color{0.1f, 0.2f, 0.3f, 1});
    for (const Sprite& sprite : sprites) {
        if (sprite.image < 0)
            raster.Rect(sprite.corners[0], sprite.corners[2] - sprite.corners[0], sprite.tint);
        else
            raster.Picture(pictures.images[sprite.image], sprite.corners, sprite.tint);
    }
}

// The reference for the other tests: a new raster has no earlier frame to build on, so it draws
// everything. With shortcuts off, it is also the reference for the shortcuts themselves.
std::vector<std::uint32_t> DrawnWhole(const Pictures& pictures, const std::vector<Sprite>& sprites,
                                      bool shortcuts = true) {
    SoftRaster raster(1);
    raster.SetShortcuts(shortcuts);
    std::vector<std::uint32_t> pixels(kSize.x * kSize.y, kPoison);
    Record(raster, pictures, sprites);
    raster.Draw({pixels.data(), kSize.x, kSize.y, kSize.x});
    return pixels;
}

// The far edges x1 and y1 are not part of a rectangle, so neighbours that share an edge share no
// pixel.
bool Inside(const std::vector<PixelRect>& rects, int x, int y) {
    for (const PixelRect& rect : rects)
        if (x >= rect.x0 && x < rect.x1 && y >= rect.y0 && y < rect.y1) return true;
    return false;
}

struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases may capture nothing.
    std::vector<Sprite> (*change)();
    // Where the change may draw: the pixels of the pictures that changed, before and
    // after, and a pixel around; empty when nothing changed.
    PixelRect allowed;
};

class ChangedDrawing : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedDrawing, DrawsWhatAWholeDrawingDrawsAndOnlyWhereItChanged) {
    const ChangeCase& c = GetParam();
    const Pictures pictures;
    const std::vector<Sprite> after = c.change();
    SoftRaster raster(3);
    std::vector<std::uint32_t> pixels(kSize.x * kSize.y, kPoison);
    // Both frames go to this same target. In other pixels the second would be drawn whole, and the
    // test would say nothing about changes.
    const RasterTarget target{pixels.data(), kSize.x, kSize.y, kSize.x};
    Record(raster, pictures, FirstFrame());
    const std::vector<PixelRect> wholeFrame{PixelRect{0, 0, kSize.x, kSize.y}};
    EXPECT_EQ(raster.DrawChanges(target), wholeFrame) << "the first frame is drawn whole";
    // Kept from before the poisoning, to show later that pixels left alone already held the right
    // colour.
    const std::vector<std::uint32_t> before = pixels;
    // Poisoned, so that whatever is drawn outside the rectangles shows.
    std::fill(pixels.begin(), pixels.end(), kPoison);
    Record(raster, pictures, after);
    const std::vector<PixelRect> rects = raster.DrawChanges(target);
    const std::vector<std::uint32_t> whole = DrawnWhole(pictures, after);
    for (int y = 0; y < kSize.y; ++y)
        for (int x = 0; x < kSize.x; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * kSize.x + x;
            // Inside the rectangles a pixel must match the whole drawing. Outside it must still be
            // poisoned, and the first frame must already have shown the right colour there, or a
            // change was missed.
            if (Inside(rects, x, y)) {
                ASSERT_EQ(pixels[i], whole[i]) << c.name << ": drawn wrong at " << x << "," << y;
            } else {
                ASSERT_EQ(pixels[i], kPoison) << c.name << ": drawn outside at " << x << "," << y;
                ASSERT_EQ(before[i], whole[i]) << c.name << ": left out at " << x << "," << y;
            }
        }
    if (c.allowed.Empty()) {
        EXPECT_TRUE(rects.empty()) << c.name;
    }
    // The intersection equals the rectangle only if that lies wholly within the allowed part.
    // Redrawing the entire frame would pass the pixel checks above but fails here.
    for (const PixelRect& rect : rects)
        EXPECT_EQ(Intersection(rect, c.allowed), rect)
            << c.name << ": " << rect.x0 << "," << rect.y0 << " to " << rect.x1 << "," << rect.y1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedDrawing,
    ::testing::Values(ChangeCase{"unchanged", FirstFrame, {}},
                      ChangeCase{"moved",
                                 [] {
                                     auto sprites = FirstFrame();
                                     // The old box covers pixels 10 to 35 by 8 to 33 and the new
                                     // one 13 to 38 by 10 to 34. Together, with a pixel around,
                                     // that makes 9, 7 to 39, 35.
                                     sprites[1].corners = Box({13.75f, 10}, {24, 24});
                                     return sprites;
                                 },
                                 {9, 7, 39, 35}},
                      ChangeCase{"hidden",
                                 [] {
                                     auto sprites = FirstFrame();
                                     // Removing this entry moves the filled rectangle from index 4
                                     // to 3. It lies outside the allowed part, so sprites must not
                                     // be taken as changed just because their index is.
                                     sprites.erase(sprites.begin() + 3);
                                     return sprites;
                                 },
                                 {59, 29, 71, 41}},
                      ChangeCase{"uncovered: the picture on top moved away",
                                 [] {
                                     auto sprites = FirstFrame();
                                     // The allowed rectangle spans both the old place, where the
                                     // picture beneath shows again, and the new one.
                                     sprites[2].corners = Box({40, 40}, {12, 20});
                                     return sprites;
                                 },
                                 {19, 13, 53, 61}},
                      ChangeCase{"faded",
                                 [] {
                                     auto sprites = FirstFrame();
                                     // From x 70.5 to 82.5 the rectangle touches pixels 70 to 83,
                                     // and one more on each side gives 69 to 84.
                                     sprites[4].tint.a = 0.9f;
                                     return sprites;
                                 },
                                 {69, 3, 84, 14}},
                      ChangeCase{"drawn in the other order",
                                 [] {
                                     auto sprites = FirstFrame();
                                     // Neither picture changes in itself; only which of them lies
                                     // on top does, so comparing the sprites without their order
                                     // would miss it.
                                     std::swap(sprites[1], sprites[2]);
                                     return sprites;
                                 },
                                 {9, 7, 36, 35}},
                      ChangeCase{"turned",
                                 [] {
                                     auto sprites = FirstFrame();
                                     const auto& c = sprites[3].corners;
                                     // The square stays in place and only its corners shift by
                                     // one, turning the picture a quarter, so comparing bounds
                                     // alone would miss it. The new array is complete before it is
                                     // assigned, so reading through c is sound.
                                     sprites[3].corners = {c[1], c[2], c[3], c[0]};
                                     return sprites;
                                 },
                                 {59, 29, 71, 41}},
                      ChangeCase{"the background recoloured: all of it",
                                 [] {
                                     auto sprites = FirstFrame();
                                     sprites[0].tint = Color{0.8f, 1, 0.9f, 1};
                                     return sprites;
                                 },
                                 {0, 0, kSize.x, kSize.y}},
                      ChangeCase{"the background moved: all of it",
                                 [] {
                                     auto sprites = FirstFrame();
                                     // Moving by one pixel also uncovers column 0, where the clear
                                     // colour now shows.
                                     sprites[0].corners = Box({1, 0}, glm::vec2(kSize));
                                     return sprites;
                                 },
                                 {0, 0, kSize.x, kSize.y}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so everything
        // else is replaced. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ChangedDrawing, AFrameInOtherPixelsOrAfterForgetIsDrawnWhole) {
    const Pictures pictures;
    SoftRaster raster(1);
    std::vector<std::uint32_t> one(kSize.x * kSize.y), other(kSize.x * kSize.y);
    const std::vector<PixelRect> whole{PixelRect{0, 0, kSize.x, kSize.y}};
    Record(raster, pictures, FirstFrame());
    raster.DrawChanges({one.data(), kSize.x, kSize.y, kSize.x});
    Record(raster, pictures, FirstFrame());
    // The frame is the same as the last, but these pixels never received it, so nothing in them
    // can be kept.
    EXPECT_EQ(raster.DrawChanges({other.data(), kSize.x, kSize.y, kSize.x}), whole);
    Record(raster, pictures, FirstFrame());
    // Same frame, same pixels: now there is nothing to draw.
    EXPECT_TRUE(raster.DrawChanges({other.data(), kSize.x, kSize.y, kSize.x}).empty());
    raster.Forget();
    Record(raster, pictures, FirstFrame());
    EXPECT_EQ(raster.DrawChanges({other.data(), kSize.x, kSize.y, kSize.x}), whole);
    EXPECT_EQ(other, DrawnWhole(pictures, FirstFrame()));
}

// Over many frames, with the background drawn once and copied: a picture moving every
// other frame, one recoloured and one moved at last show as whole drawings show them.
TEST(ChangedDrawing, ALongRunOfFramesShowsWhatWholeDrawingsShow) {
    const Pictures pictures;
    SoftRaster raster(2);
    std::vector<std::uint32_t> pixels(kSize.x * kSize.y, kPoison);
    for (int frame = 0; frame < 100; ++frame) {
        auto sprites = FirstFrame();
        // Integer division holds each place for two frames, so x goes 20, 20, 21, 21 up to 24 and
        // then starts again. Every second frame is thus the same as the one before it.
        sprites[2].corners = Box({20.0f + static_cast<float>(frame / 2 % 5), 14}, {12, 20});
        // The recolouring and the later move each happen once and then stay, so a change missed in
        // that frame would remain visible in the following ones.
        if (frame >= 70) sprites[3].tint = Color{1, 0.5f, 1, 1};
        if (frame >= 85) sprites[1].corners = Box({30, 30}, {24, 24});
        Record(raster, pictures, sprites);
        // The pixels are never refilled between frames, so each frame builds on what all the
        // earlier ones left.
        raster.DrawChanges({pixels.data(), kSize.x, kSize.y, kSize.x});
        ASSERT_EQ(pixels, DrawnWhole(pictures, sprites)) << "frame " << frame;
    }
}

// Opaque pictures at their own size on whole pixels are copied, those one texel a pixel
// across mixed two pixels at a time, and covered clears and pictures left out: the
// pixels are those of sampling everything, a pixel at a time.
TEST(ChangedDrawing, CopiedAndCoveredPicturesShowWhatSamplingShows) {
    const Pictures pictures;
    // Whole-pixel copies stand beside near misses: half-pixel places, a stretched width, a tint,
    // and a width of -10 that runs from x 70 back to 60. Some boxes also reach past the frame's
    // edges. In the last frame the opaque blue rectangle hides the picture before it, while the
    // half-transparent one after it must still mix with the blue.
    const std::vector<std::vector<Sprite>> frames{
        FirstFrame(),
        // Squeezed down and a little off whole pixels, as a picture made to cover the
        // screen is drawn on one of another shape.
        {{4, Box({-0.0001f, 0}, glm::vec2(kSize)), Color{}},
         {4, Box({10.3f, 7.6f}, {50, 40}), Color{}}},
        {{0, Box({-5, 3}, glm::vec2(kSize)), Color{}},
         {3, Box({90, 60}, {10, 10}), Color{}},
         {3, Box({-4, -6}, {10, 10}), Color{}},
         {3, Box({30.5f, 20}, {10, 10}), Color{}},
         {3, Box({50, 20}, {10.5f, 10}), Color{}},
         {3, Box({70, 40}, {-10, 10}), Color{}},
         {3, Box({40, 44}, {10, 10}), Color{0.5f, 1, 1, 1}}},
        {{1, Box({5, 5}, {16, 16}), Color{}},
         {-1, Box({0, 0}, glm::vec2(kSize)), Color{0, 0, 1, 1}},
         {0, Box({0, 0}, glm::vec2(kSize)), Color{1, 1, 1, 0.5f}},
         {0, Box({3, 3}, {40, 30}), Color{}}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(DrawnWhole(pictures, frames[i], true), DrawnWhole(pictures, frames[i], false))
            << "frame " << i;
}

// Clear but for a disc and a box of random pixels of any alpha, as a character's picture
// is; the box starts on the texels just past the first blocks of clear texels.
RasterImage Blob(Random& random, int width, int height) {
    std::vector<std::uint8_t> bytes;
    const glm::vec2 centre(width * 0.45f, height * 0.55f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // For the 45 by 38 picture this is a disc of radius 11.4 about (20.25, 20.9), joined
            // with a box over columns 16 to 29 and rows 8 to 23.
            const bool inside = glm::length(glm::vec2(x, y) - centre) < height * 0.3f ||
                                (x >= 16 && x < 30 && y >= 8 && y < 24);
            for (int c = 0; c < 3; ++c)
                bytes.push_back(static_cast<std::uint8_t>(random.Range(0, 255)));
            // Alpha starts at 1 inside, so exactly the texels outside the two shapes are wholly
            // clear.
            bytes.push_back(inside ? static_cast<std::uint8_t>(random.Range(1, 255)) : 0);
        }
    return RasterImage::FromRgba(bytes.data(), width, height, width * 4, {});
}

std::array<glm::vec2, 4> Turned(glm::vec2 centre, glm::vec2 half, float angle) {
    // The two half sides, turned by the angle and at right angles to each other. At angle 0 they
    // are (half.x, 0) and (0, half.y), which gives the corners in the same order as Box.
    const glm::vec2 across = half.x * glm::vec2(std::cos(angle), std::sin(angle));
    const glm::vec2 down = half.y * glm::vec2(-std::sin(angle), std::cos(angle));
    return {centre - across - down, centre + across - down, centre + across + down,
            centre - across + down};
}

// See-through pictures with wide clear parts, turned, zoomed in and squeezed, tinted or
// not, over a background: leaving their clear texels unread changes no pixel.
TEST(ChangedDrawing, TurnedPicturesWithClearPartsShowWhatSamplingShows) {
    const Pictures pictures;
    Random random(5);
    const RasterImage blob = Blob(random, 45, 38);
    // Draws the same scene with or without shortcuts in a new raster each time. The second copy is
    // half as large and turned the other way.
    const auto drawn = [&](bool shortcuts, float angle, glm::vec2 half, Color tint) {
        SoftRaster raster(1);
        raster.SetShortcuts(shortcuts);
        std::vector<std::uint32_t> pixels(kSize.x * kSize.y, kPoison);
        raster.Begin(kSize, Color{0.1f, 0.2f, 0.3f, 1});
        raster.Picture(pictures.images[0], Box({0, 0}, glm::vec2(kSize)), Color{});
        raster.Picture(blob, Turned({40.3f, 30.6f}, half, angle), tint);
        raster.Picture(blob, Turned({70, 20}, half * 0.5f, -angle), tint);
        raster.Draw({pixels.data(), kSize.x, kSize.y, kSize.x});
        return pixels;
    };
    // A half size of 22.5 by 19 is the picture's own size, 60 by 51 enlarges it beyond the frame,
    // and 9 by 7 squeezes it.
    for (const float angle : {0.0f, 0.13f, -0.7f, 2.5f})
        for (const glm::vec2 half : {glm::vec2(22.5f, 19), glm::vec2(60, 51), glm::vec2(9, 7)})
            for (const Color tint : {Color{}, Color{1, 0.5f, 0.8f, 0.6f}})
                ASSERT_EQ(drawn(true, angle, half, tint), drawn(false, angle, half, tint))
                    << angle << " " << half.x << " " << tint.a;
}

struct MergeCase {
    const char* name;
    std::vector<PixelRect> rects;
    std::vector<PixelRect> merged;
};

class MergingRects : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergingRects, KeepsAFewRectanglesHoldingAllTheChanges) {
    const MergeCase& c = GetParam();
    // The comparison is exact, so the order of the rectangles counts as well as their extent.
    EXPECT_EQ(MergeRects(c.rects, {1000, 1000}), c.merged) << c.name;
}

// Merging depends on how much unchanged area it would add. In the first overlap the joint box has
// 14400 pixels, of which 13600 are covered, so the two are joined; in the second it has 22500 for
// 17500, and they stay apart. A gap of 4 adds only 400 pixels to 20000. In the last case the two
// cover 80% of the frame, and the whole frame is returned.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergingRects,
    ::testing::Values(
        MergeCase{"none", {}, {}},
        MergeCase{"overlapping", {{0, 0, 100, 100}, {20, 20, 120, 120}}, {{0, 0, 120, 120}}},
        MergeCase{"overlapping little",
                  {{0, 0, 100, 100}, {50, 50, 150, 150}},
                  {{0, 0, 100, 100}, {50, 50, 150, 150}}},
        MergeCase{"near", {{0, 0, 100, 100}, {104, 0, 200, 100}}, {{0, 0, 200, 100}}},
        MergeCase{"far apart",
                  {{0, 0, 100, 100}, {500, 500, 600, 600}},
                  {{0, 0, 100, 100}, {500, 500, 600, 600}}},
        MergeCase{"cut to the frame", {{-50, 900, 100, 1200}}, {{0, 900, 100, 1000}}},
        MergeCase{
            "most of the frame", {{0, 0, 1000, 400}, {0, 600, 1000, 1000}}, {{0, 0, 1000, 1000}}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Dozens of small pictures each moved a pixel, their bounds before and after side by
// side: a few rectangles hold them all, far from the whole frame.
TEST(MergingRects, ManySmallMovesStayApartFromTheWholeFrame) {
    std::vector<PixelRect> rects;
    for (int i = 0; i < 40; ++i) {
        // A grid of 8 columns and 5 rows, 120 and 190 pixels apart, which keeps every picture
        // inside the frame.
        const int x = 20 + i % 8 * 120, y = 30 + i / 8 * 190;
        rects.push_back({x, y, x + 30, y + 30});
        // The place after the move overlaps the one before in 29 by 29 pixels, so each pair can
        // become one box of 31 by 31.
        rects.push_back({x + 1, y + 1, x + 31, y + 31});
    }
    const std::vector<PixelRect> merged = MergeRects(rects, {1000, 1000});
    // There are 40 pictures, so joining each pair is not enough: some boxes must also be joined
    // across the gaps.
    EXPECT_LE(merged.size(), 16u);
    long area = 0;
    for (const PixelRect& rect : merged) area += rect.Area();
    // The 40 moved pictures need about 38000 pixels, and the limit is 250000. That leaves room for
    // joining neighbours but not for falling back to the whole frame.
    EXPECT_LT(area, 1000 * 1000 / 4);
    // Each change must lie wholly in a single merged rectangle, which is stricter than being
    // covered by several together.
    for (const PixelRect& rect : rects)
        EXPECT_TRUE(
            std::any_of(merged.begin(), merged.end(),
                        [&](const PixelRect& into) { return Intersection(rect, into) == rect; }))
            << rect.x0 << ", " << rect.y0;
}

}  // namespace
}  // namespace ff
