// What both SDL drivers do with pixels alike: borrow a picture's as a surface, scale
// them, save a frame's as a PNG file, and log a problem with the drawing.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/media/Picture.h"
#include "platform/sdl/SdlHandles.h"

namespace ff {

// `size` pixels of RGBA32 (bytes R, G, B, A) at `pixels`, as a surface that borrows them.
SurfacePtr WrapRgba(const std::uint32_t* pixels, glm::ivec2 size);
// A picture's pixels as an RGBA32 surface of `size`: the picture's own, or a copy
// scaled down to it, after which the picture's own pixels (which its file can give
// again) go. Null with `error` set when the picture has no pixels.
SurfacePtr FittedPixels(const Picture& picture, glm::ivec2 size, std::string& error);
// Writes the pixels to `path`, making its folder first; false when it cannot.
bool SaveFramePng(SDL_Surface& pixels, const std::string& path);
// To SDL's log: where a renderer's problems go while no sink is set.
void LogDrawingProblem(const std::string& message);

}  // namespace ff
