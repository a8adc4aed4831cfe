// A window drawn by the software rasterizer on the dummy video driver, as the SDL renderer
// draws it, and the pictures it reads and lets go.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PngWrite.h"
#include "ScratchDir.h"
#include "SdlTestKit.h"
#include "platform/media/MediaFiles.h"
#include "platform/scene/Renderer.h"
#include "platform/sdl/SdlDecoder.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlRenderers.h"

namespace ff {
namespace {

using test::At;
using test::ExpectColor;
using test::kSky;
using test::kSkyBytes;
using test::Pack;
using test::Rgba;
using test::ScopedHint;
using test::ScratchDir;
using test::Shot;
using test::Solid;
using test::Square;

// Draws frames through a renderer made from a raster host and reads them back as PNG shots to
// check single pixels. An offscreen SDL renderer given the same calls serves as the reference for
// a whole frame. Other tests follow the state that lasts between frames: whether the window still
// shows the last one, and when a picture's pixels are dropped or read. SetUp makes the host first
// and the renderer from it, and a machine without video skips the test.
class RasterWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        host = CreateSdlHost(false, {320, 240}, error, WindowDrawing::kRaster);
        if (!host) GTEST_SKIP() << "no video: " << error;
        // A raster window has no SDL renderer of its own, which is what sends CreateHostRenderer
        // to the software drawing.
        ASSERT_EQ(host->Renderer(), nullptr);
        renderer = CreateHostRenderer(*host, error);
        ASSERT_TRUE(renderer) << error;
    }
    // Members are built in this order before SetUp runs, so the hint is in place when the host is
    // created. They go in reverse: the renderer before the host, and the hint last.
    ScopedHint driver{SDL_HINT_VIDEODRIVER, "dummy"};
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<Renderer> renderer;
    ScratchDir dir;
};

TEST_F(RasterWindowTest, DrawsPicturesTextAndRectanglesAsTheSdlRendererDoes) {
    std::string error;
    auto offscreen = CreateOffscreenRenderer({320, 240}, error);
    ASSERT_TRUE(offscreen) << error;
    auto red = Solid(2, 2, {255, 0, 0, 255});
    auto glass = Solid(4, 4, {0, 0, 255, 128});
    // The cast gives both list entries one type, which a braced list in a range-for needs.
    for (Renderer* r : {renderer.get(), static_cast<Renderer*>(offscreen.get())}) {
        r->BeginFrame(kSky);
        r->DrawPicture(*red, Square({100, 100}, 50), Color{});
        r->DrawPicture(*glass, Square({140, 100}, 40), Color{});
        r->FillRect({10, 200}, {30, 20}, Color{0, 1, 0, 1});
        r->DrawText("Hi", 30, {10, 10}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
        r->EndFrame();
    }
    auto shot = Shot(*renderer, dir.File("raster.png"));
    auto reference = Shot(*offscreen, dir.File("sdl.png"));
    ASSERT_TRUE(shot && reference);
    ASSERT_EQ(shot->width, 320);
    ASSERT_EQ(shot->height, 240);
    ExpectColor(At(*shot, 120, 125), {255, 0, 0, 255}, 0, "opaque picture");
    // x = 145 lies in both squares: the red one ends at 150 and the blue one begins at 140. Alpha
    // 128 of 255 leaves about half of each colour, and the tolerance of 2 takes up the rounding.
    ExpectColor(At(*shot, 145, 125), {128, 0, 127, 255}, 2, "see-through over the picture");
    ExpectColor(At(*shot, 20, 210), {0, 255, 0, 255}, 0, "rectangle");
    ExpectColor(At(*shot, 300, 200), kSkyBytes, 0, "cleared");
    // Text and every edge within a step of SDL's own drawing.
    int differing = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const Rgba a = At(*shot, x, y), b = At(*reference, x, y);
            for (int c = 0; c < 3; ++c) differing += std::abs(a[c] - b[c]) > 40;
        }
    // The limit is 768 of the frame's 230400 colour channels; one counts as differing when it is
    // more than 40 apart.
    EXPECT_LT(differing, 320 * 240 / 100);
}

TEST_F(RasterWindowTest, TellsWhenTheWindowStillShowsTheLastFrame) {
    EXPECT_FALSE(renderer->ShowsLastFrame()) << "nothing drawn yet";
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
    EXPECT_TRUE(renderer->ShowsLastFrame());
    // The request alone turns the answer to false, before any drawing; the next finished frame
    // turns it back.
    renderer->CaptureNextFrame();
    EXPECT_FALSE(renderer->ShowsLastFrame()) << "a frame to be saved is drawn";
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
    EXPECT_TRUE(renderer->ShowsLastFrame());
    host->Canvas()->NoteWindowChange();
    EXPECT_FALSE(renderer->ShowsLastFrame()) << "an uncovered or resized window";
}

TEST_F(RasterWindowTest, APictureDrawnOrPreparedLetsItsPixelsGoAndFollowsItsLifetime) {
    // Its pixels read ahead (red); its file would give green ones.
    auto picture = Solid(2, 2, {255, 0, 0, 255});
    picture->file = std::make_shared<PictureFile>(
        "red", glm::ivec2(2), [](std::vector<std::uint32_t>& pixels, std::string&) {
            pixels.assign(4, Pack({0, 255, 0, 255}));
            return true;
        });
    ASSERT_TRUE(picture->file->Adopt(std::move(picture->rgba)));
    // A moved-from vector may hold anything, so clearing it makes sure that only the file object
    // has the red pixels.
    picture->rgba.clear();
    renderer->PreparePicture(*picture);
    EXPECT_FALSE(picture->HoldsPixels()) << "the image holds them; the file can give them again";
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*picture, Square({0, 0}, 20), Color{});
    renderer->EndFrame();
    auto shot = Shot(*renderer, dir.File("prepared.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 10, 10), {255, 0, 0, 255}, 0, "made before the pixels went");
    // The first picture goes before the second is made, so the new one may land at the same
    // address. An image still kept for the old picture would then show as red.
    picture.reset();
    auto green = Solid(2, 2, {0, 255, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*green, Square({0, 0}, 20), Color{});
    renderer->EndFrame();
    shot = Shot(*renderer, dir.File("second.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 10, 10), {0, 255, 0, 255}, 0, "a new picture shows its own pixels");
}

TEST_F(RasterWindowTest, ALargePictureNotYetReadIsReadStraightAtTheSizeItIsDrawnAt) {
    // 400x300 drawn in a 320x240 window: read at 320x240, never held whole.
    std::vector<std::uint32_t> rgba(400 * 300, Pack({30, 160, 90, 255}));
    const auto file = dir.File("large.png");
    ASSERT_TRUE(test::WritePng(file, 400, 300, rgba));
    std::string error;
    auto picture = LoadPicture(std::make_shared<SdlDecoder>(), file, "large", error);
    ASSERT_TRUE(picture) << error;
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*picture, Square({0, 0}, 240), Color{});
    renderer->EndFrame();
    // Checked after the drawing, since a draw that fell back to the full 400x300 reading would
    // leave the pixels in the picture.
    EXPECT_FALSE(picture->HoldsPixels()) << "the whole picture was read";
    auto shot = Shot(*renderer, dir.File("large-shot.png"));
    ASSERT_TRUE(shot);
    // With a single colour throughout, scaling cannot change the value beyond rounding, so any
    // point inside the picture will do.
    ExpectColor(At(*shot, 100, 100), {30, 160, 90, 255}, 1, "the fitted picture");
}

// Turns round the fixture's usual order of destruction: the host goes first, and a frame is then
// begun and ended without it. There is no expectation to check; the test passes if both calls
// return without a crash.
TEST_F(RasterWindowTest, TheRendererMayOutliveTheHost) {
    host.reset();
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
}

}  // namespace
}  // namespace ff
