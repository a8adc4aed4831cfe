// The browser build's windows are drawn through WebGL alone.
#include "platform/sdl/RasterWindow.h"

namespace ff {

std::unique_ptr<DrawDriver> OpenRasterDriver(std::shared_ptr<SdlCanvas>, std::string& error) {
    error = "the browser build has no rasterizer";
    return nullptr;
}

bool RasterizerBuilt() {
    return false;
}

}  // namespace ff
