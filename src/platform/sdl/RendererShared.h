// What both window renderers (SDL's and the rasterizer) do alike: save a frame's
// pixels as a PNG file and report a problem with their drawing.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace ff {

// Writes the pixels to `path`, making its folder first; false when it cannot.
bool SaveFramePng(SDL_Surface& pixels, const std::string& path);
// To `sink`, or to SDL's log when there is none.
void ReportDrawingProblem(const std::function<void(const std::string&)>& sink,
                          const std::string& message);

}  // namespace ff
