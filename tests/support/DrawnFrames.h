// The real game run headless but drawn by the offscreen renderer its screenshots use, so a
// test measures text with the real font and reads back the pixels a child would see; and
// the contrast of two colours as the web's accessibility guidelines reckon it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ScratchDir.h"
#include "TestGame.h"
#include "platform/core/GameArea.h"
#include "platform/headless/FileDecoder.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/media/Picture.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Renderer.h"
#ifdef FF_HAVE_SDL
#include "platform/sdl/SdlBackEnds.h"
#endif

namespace ff::test {

// Relative luminance of an sRGB colour (channels 0..1).
inline float RelativeLuminance(Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// From 1 (the same) to 21 (black on white).
inline float ContrastRatio(float luminanceA, float luminanceB) {
    const float hi = std::max(luminanceA, luminanceB), lo = std::min(luminanceA, luminanceB);
    return (hi + 0.05f) / (lo + 0.05f);
}

inline float ContrastRatio(Color a, Color b) {
    return ContrastRatio(RelativeLuminance(a), RelativeLuminance(b));
}

// A colour over another, as the screen shows it.
inline Color Over(Color top, Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1.0f};
}

// A pixel of a decoded picture (bytes R, G, B, A).
inline Color PixelAt(const Picture& picture, int x, int y) {
    const std::uint32_t p = picture.rgba[static_cast<size_t>(y) * picture.width + x];
    return {(p & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, ((p >> 16) & 0xff) / 255.0f, 1.0f};
}

// The text item a label's object draws, if it draws one.
inline const DrawItem* TextItemOf(const std::vector<DrawItem>& items, const SceneObject* object) {
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Text && item.object == object) return &item;
    return nullptr;
}

class DrawnGame {
  public:
    explicit DrawnGame(glm::ivec2 size, SessionOptions options = {}) : size(size) {
        options.size = std::pair{size.x, size.y};
#ifdef FF_HAVE_SDL
        options.backEnds = [this, size] {
            SessionBackEnds made;
            made.host = std::make_unique<HeadlessHost>(size);
            std::string error;
            made.renderer = OpenSdlOffscreenRenderer(size, error);
            EXPECT_TRUE(made.renderer) << error;
            renderer = made.renderer.get();
            return made;
        };
#endif
        game = std::make_unique<TestGame>(options);
    }
    // False when this build cannot draw (no SDL back end), the game not started.
    static bool CanDraw() {
#ifdef FF_HAVE_SDL
        return true;
#else
        return false;
#endif
    }
    bool Start() {
        return game->Start() && renderer;
    }
    TestGame& Game() {
        return *game;
    }
    Runtime& Get() {
        return game->Get();
    }

    // The frame as it stands, read back whole (the screen's pixels, bands included).
    Picture Frame() {
        Picture frame;
        if (!renderer) return frame;
        Get().Drawing().Forget();
        Get().Render();
        const std::string file = scratch.File("frame.png");
        EXPECT_TRUE(renderer->SavePng(file));
        std::string error;
        EXPECT_TRUE(FileDecoder().DecodePicture(file, frame, error)) << error;
        return frame;
    }
    // Where the game area's top left is on the screen.
    glm::ivec2 Origin() const {
        return GameAreaOf(size).origin;
    }

  private:
    glm::ivec2 size;
    Renderer* renderer = nullptr;  // the session's own
    std::unique_ptr<TestGame> game;
    ScratchDir scratch;
};

// Every pixel of `frame` inside `rect` (game-area pixels).
inline std::vector<Color> PixelsIn(const Picture& frame, ScreenRect rect, glm::ivec2 origin) {
    std::vector<Color> found;
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.x)) + origin.x);
    const int y0 = std::max(0, static_cast<int>(std::floor(rect.y)) + origin.y);
    const int x1 = std::min(frame.width, static_cast<int>(std::ceil(rect.x + rect.w)) + origin.x);
    const int y1 = std::min(frame.height, static_cast<int>(std::ceil(rect.y + rect.h)) + origin.y);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) found.push_back(PixelAt(frame, x, y));
    return found;
}

// The lowest contrast of letters in `fill` with any of the pixels behind them.
inline float LeastContrast(Color fill, const std::vector<Color>& behind) {
    float least = 21;
    for (const Color& pixel : behind)
        least = std::min(least, ContrastRatio(Over(fill, pixel), pixel));
    return least;
}

}  // namespace ff::test
