// The SDL renderer drawing offscreen, read back from saved PNGs: pictures, tints, rectangles
// and outlined text, its texture caches, and what it does with a picture it cannot draw.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "SdlTestKit.h"
#include "platform/media/Picture.h"
#include "platform/sdl/SdlRenderers.h"

namespace ff {
namespace {

using test::At;
using test::ExpectColor;
using test::kSky;
using test::kSkyBytes;
using test::Rgba;
using test::ScratchDir;
using test::Shot;
using test::Solid;
using test::Square;

// Draws frames into a 200 x 100 offscreen target and judges them by pixels read back from a saved
// PNG. Drawing calls sit between BeginFrame and EndFrame, and Shot saves and reloads the result
// afterwards. The fixture collects what the renderer reports through its error sink, so a test can
// demand silence or one particular message. The cache tests watch the counts of kept textures
// instead, and a second renderer checks that one picture can serve both.
class OffscreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        renderer = CreateOffscreenRenderer({200, 100}, error);
        ASSERT_TRUE(renderer) << error;
        renderer->SetErrorSink([this](const std::string& line) { errors.push_back(line); });
    }

    ScratchDir dir;
    std::unique_ptr<DrivenRenderer> renderer;
    std::vector<std::string> errors;
};

TEST_F(OffscreenTest, NeedsNoVideoSubsystem) {
    // SDL's subsystems belong to the whole process, so a window test run earlier could make the
    // check below fail for no fault of this renderer.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "another test left the video running";
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
    EXPECT_EQ(renderer->OutputSize(), glm::ivec2(200, 100));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    auto shot = Shot(*renderer, dir.File("frame.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 200);
    EXPECT_EQ(shot->height, 100);
}

TEST_F(OffscreenTest, DrawsPicturesAndBlendsTintsAndRects) {
    auto red = Solid(8, 8, {255, 0, 0, 255});
    auto green = Solid(4, 4, {0, 255, 0, 255});
    auto white = Solid(2, 2, {255, 255, 255, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*red, Square({10, 10}, 40), Color{});
    // Half-transparent drawing mixes source and background equally: green 255 over the sky leaves
    // green 128 and halves the sky's blue to 128. The tolerance of 3 in the checks absorbs
    // rounding.
    renderer->DrawPicture(*green, Square({60, 10}, 20), Color{1, 1, 1, 0.5f});
    // A tint multiplies the picture's colour channel by channel, so white times (1, 0.5, 0) is
    // (255, 128, 0).
    renderer->DrawPicture(*white, Square({90, 10}, 20), Color{1, 0.5f, 0, 1});
    renderer->FillRect({120, 10}, {20, 20}, Color{1, 1, 1, 0.5f});
    // A diamond: the quad turned by 45 degrees about (170, 50).
    renderer->DrawPicture(*red, {glm::vec2{170, 30}, {190, 50}, {170, 70}, {150, 50}}, Color{});
    renderer->EndFrame();

    // These folders do not exist yet, so saving has to create them.
    auto shot = Shot(*renderer, dir.File("nested/deeper/frame.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 5, 5), kSkyBytes, 0, "cleared");
    ExpectColor(At(*shot, 30, 30), {255, 0, 0, 255}, 0, "quad centre");
    ExpectColor(At(*shot, 70, 20), {0, 128, 128, 255}, 3, "half-transparent tint");
    ExpectColor(At(*shot, 100, 20), {255, 128, 0, 255}, 3, "colour tint");
    ExpectColor(At(*shot, 130, 20), {128, 128, 255, 255}, 3, "half-transparent rect");
    ExpectColor(At(*shot, 170, 50), {255, 0, 0, 255}, 0, "diamond centre");
    // Inside the diamond's bounding box but outside its edges: the distances 18 and 18 from the
    // centre add up to 36, more than its reach of 20. Filling the box instead of the turned quad
    // would fail here.
    ExpectColor(At(*shot, 152, 32), kSkyBytes, 0, "outside the diamond");
    EXPECT_TRUE(errors.empty());
}

TEST_F(OffscreenTest, EveryFrameStartsFromTheClearColour) {
    auto red = Solid(2, 2, {255, 0, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*red, Square({0, 0}, 50), Color{});
    renderer->EndFrame();
    renderer->BeginFrame(Color{0, 1, 0, 1});
    renderer->EndFrame();
    auto shot = Shot(*renderer, dir.File("second.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 25, 25), {0, 255, 0, 255}, 0, "old quad gone");
}

TEST_F(OffscreenTest, DrawsOutlinedText) {
    const glm::vec2 size = renderer->MeasureText("Hi", 40);
    EXPECT_GT(size.x, 10.0f);
    EXPECT_GT(size.y, 30.0f);
    renderer->BeginFrame(kSky);
    renderer->DrawText("Hi", 40, {20, 20}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
    renderer->EndFrame();
    auto shot = Shot(*renderer, dir.File("text.png"));
    ASSERT_TRUE(shot);
    int fill = 0, outline = 0, elsewhere = 0;
    for (int y = 0; y < shot->height; ++y) {
        for (int x = 0; x < shot->width; ++x) {
            const Rgba p = At(*shot, x, y);
            // The text starts at (20, 20); the box allows 6 pixels around its measured size for
            // the outline.
            const bool inside = x >= 14 && x < 26 + size.x && y >= 14 && y < 26 + size.y;
            // Counts exact colours alone. Blended edge pixels match neither the fill nor the
            // outline, hence the modest minimum of 20 for both.
            if (p == Rgba{255, 255, 255, 255}) ++fill;
            if (p == Rgba{0, 0, 0, 255}) ++outline;
            if (!inside && p != kSkyBytes) ++elsewhere;
        }
    }
    EXPECT_GT(fill, 20);
    EXPECT_GT(outline, 20);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(OffscreenTest, MeasuresLinesAndLength) {
    const glm::vec2 one = renderer->MeasureText("DADDY", 30);
    const glm::vec2 longer = renderer->MeasureText("DADDY FINGER", 30);
    const glm::vec2 twoLines = renderer->MeasureText("DADDY FINGER\nDADDY", 30);
    const glm::vec2 bigger = renderer->MeasureText("DADDY", 60);
    EXPECT_GT(longer.x, one.x);
    // The widest line sets the width, so the short second line adds nothing.
    EXPECT_FLOAT_EQ(twoLines.x, longer.x);
    // More than 1.5 lines rather than exactly 2, which leaves the line spacing open.
    EXPECT_GT(twoLines.y, 1.5f * one.y);
    // Doubling the size should double the width; the 10 percent leaves room for rounding of glyph
    // sizes.
    EXPECT_NEAR(bigger.x, 2 * one.x, 0.1 * one.x);
    EXPECT_EQ(renderer->MeasureText("", 30).x, 0.0f);
}

TEST_F(OffscreenTest, TextTexturesAreCachedBoundedAndSurviveFading) {
    renderer->BeginFrame(kSky);
    for (float alpha : {1.0f, 0.6f, 0.2f})
        renderer->DrawText("MOMMY", 30, {0, 0}, Color{1, 1, 1, alpha}, Color{0, 0, 0, alpha});
    // Three opacities share one texture, so fading a text must not make a new cache entry per
    // step.
    EXPECT_EQ(renderer->CachedTextCount(), 1u);
    for (int i = 0; i < 300; ++i)
        renderer->DrawText(std::to_string(i), 20, {0, 0}, Color{}, Color{0, 0, 0, 1});
    // With MOMMY, 301 different texts were drawn, so the cache ends exactly full as long as its
    // limit is no higher than that.
    EXPECT_EQ(renderer->CachedTextCount(), DrivenRenderer::kTextCacheSize);
    renderer->EndFrame();
}

TEST_F(OffscreenTest, PictureTexturesFollowThePicturesLifetime) {
    auto first = Solid(2, 2, {255, 0, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*first, Square({0, 0}, 20), Color{});
    renderer->DrawPicture(*first, Square({20, 0}, 20), Color{});
    renderer->EndFrame();
    EXPECT_EQ(renderer->CachedPictureCount(), 1u);
    // Lets go of the test's reference, the one that kept the picture alive here.
    first.reset();
    // A new picture, perhaps at the old one's address, must show its own pixels.
    auto second = Solid(2, 2, {0, 255, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*second, Square({0, 0}, 20), Color{});
    renderer->EndFrame();
    // One and not two: the entry of the dropped picture must be gone by the end of this frame.
    EXPECT_EQ(renderer->CachedPictureCount(), 1u);
    auto shot = Shot(*renderer, dir.File("second.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 10, 10), {0, 255, 0, 255}, 0, "new picture");
}

TEST_F(OffscreenTest, OnePictureDrawsOnTwoRenderers) {
    std::string error;
    auto other = CreateOffscreenRenderer({50, 50}, error);
    ASSERT_TRUE(other) << error;
    auto red = Solid(2, 2, {255, 0, 0, 255});
    // An SDL texture belongs to the renderer that created it, so the second renderer needs its own
    // texture for the same picture and cannot borrow the first one's.
    for (DrivenRenderer* r : {renderer.get(), other.get()}) {
        r->BeginFrame(kSky);
        r->DrawPicture(*red, Square({0, 0}, 40), Color{});
        r->EndFrame();
        auto shot = Shot(*r, dir.File("shot.png"));
        ASSERT_TRUE(shot);
        ExpectColor(At(*shot, 20, 20), {255, 0, 0, 255}, 0, "both renderers");
    }
}

TEST_F(OffscreenTest, SavingFailsWithoutCrashing) {
    // No frame has been drawn yet, so there is nothing to save.
    EXPECT_FALSE(renderer->SavePng(dir.File("before-any-frame.png")));
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
    const std::string file = dir.File("plain-file");
    std::ofstream(file) << "x";
    // A plain file stands where the path needs a folder, so the folder cannot be made and saving
    // must return false.
    EXPECT_FALSE(renderer->SavePng(file + "/under-a-file.png"));
    EXPECT_FALSE(renderer->SavePng(""));
}

TEST_F(OffscreenTest, ReportsAPictureWithoutPixelsOnce) {
    auto empty = std::make_shared<Picture>();
    empty->name = "broken";
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*empty, Square({0, 0}, 10), Color{});
    renderer->DrawPicture(*empty, Square({0, 0}, 10), Color{});
    renderer->EndFrame();
    // Two draws but one report: a broken picture is usually drawn again in the next frame, and a
    // message per draw would flood the sink.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

TEST(OffscreenRenderer, RefusesAnEmptySize) {
    std::string error;
    // One side of zero is enough to be refused, although the height is valid.
    EXPECT_EQ(CreateOffscreenRenderer({0, 10}, error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace ff
