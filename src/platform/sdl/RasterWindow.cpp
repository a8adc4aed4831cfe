/*
 * Hands out the rasterizer's driver as a plain DrawDriver, so that callers need not include
 * RasterDriver's own header.
 */
#include "platform/sdl/RasterWindow.h"

#include "platform/sdl/RasterDriver.h"

namespace ff {

std::unique_ptr<DrawDriver> OpenRasterDriver(std::shared_ptr<SdlCanvas> canvas,
                                             std::string& error) {
    return RasterDriver::Create(std::move(canvas), error);
}

bool RasterizerBuilt() {
    return true;
}

}  // namespace ff
