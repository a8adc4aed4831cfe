// A window drawn by the rasterizer, as far as the rest of the SDL back end needs to know:
// the browser build has no rasterizer (browser/RasterWindow.cpp).
#pragma once

#include <memory>
#include <string>

#include "platform/draw/DrawDriver.h"
#include "platform/sdl/SdlCanvas.h"

namespace ff {

// The rasterizer's driver for the window; null, with the reason, when it cannot draw
// there or this build has no rasterizer.
std::unique_ptr<DrawDriver> OpenRasterDriver(std::shared_ptr<SdlCanvas> canvas, std::string& error);
// Whether this build has the rasterizer.
bool RasterizerBuilt();

}  // namespace ff
