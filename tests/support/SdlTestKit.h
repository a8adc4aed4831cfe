// Helpers for the SDL back end's tests: an SDL hint set for one test, pictures made, saved
// by a renderer, read back and compared pixel by pixel, and SDL's pointer events made up.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/media/MediaFiles.h"
#include "platform/media/Picture.h"
#include "platform/scene/Renderer.h"
#include "platform/sdl/SdlDecoder.h"

namespace ff::test {

using Rgba = std::array<int, 4>;

// Sets an SDL hint for one test and clears it afterwards.
class ScopedHint {
  public:
    ScopedHint(const char* name, const char* value) : name(name) {
        SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE);
    }
    ~ScopedHint() { SDL_ResetHint(name); }

  private:
    const char* name;
};

inline std::uint32_t Pack(Rgba c) {
    return static_cast<std::uint32_t>(c[0]) | static_cast<std::uint32_t>(c[1]) << 8 |
           static_cast<std::uint32_t>(c[2]) << 16 | static_cast<std::uint32_t>(c[3]) << 24;
}

inline Rgba At(const Picture& picture, int x, int y) {
    const std::uint32_t p = picture.Pixels()[static_cast<size_t>(y) * picture.width + x];
    return {static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff),
            static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 24)};
}

inline void ExpectColor(const Rgba& actual, const Rgba& expected, int tolerance,
                        const char* where) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << where << " component " << i;
}

inline std::shared_ptr<Picture> Solid(int width, int height, Rgba color) {
    auto picture = std::make_shared<Picture>();
    picture->name = "test/solid";
    picture->width = width;
    picture->height = height;
    picture->rgba.assign(static_cast<size_t>(width) * height, Pack(color));
    return picture;
}

inline std::array<glm::vec2, 4> Square(glm::vec2 topLeft, float side) {
    return {topLeft, topLeft + glm::vec2(side, 0), topLeft + glm::vec2(side),
            topLeft + glm::vec2(0, side)};
}

// Saves the renderer's last frame and loads it back.
inline std::shared_ptr<Picture> Shot(Renderer& renderer, const std::string& file) {
    EXPECT_TRUE(renderer.SavePng(file));
    std::string error;
    auto picture = LoadPicture(std::make_shared<SdlDecoder>(), file, "shot", error);
    EXPECT_TRUE(picture) << error;
    return picture;
}

// SDL's mouse and finger events as the window would queue them.
inline SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                             Uint32 which = 0) {
    SDL_Event e{};
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

inline SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The clear colour of the drawing tests, and its bytes.
inline constexpr Color kSky{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Rgba kSkyBytes{0, 0, 255, 255};

}  // namespace ff::test
