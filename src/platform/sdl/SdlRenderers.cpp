/*
 * Builds renderers by choosing a driver for the target and passing its ownership to a
 * DrivenRenderer, which gets LogDrawingProblem as its way to report trouble.
 */
#include "platform/sdl/SdlRenderers.h"

#include "platform/sdl/RasterWindow.h"
#include "platform/sdl/SdlDriver.h"
#include "platform/sdl/SdlPixels.h"

namespace ff {

namespace {

std::unique_ptr<DrivenRenderer> Drawing(std::unique_ptr<DrawDriver> driver) {
    return std::make_unique<DrivenRenderer>(std::move(driver), LogDrawingProblem);
}

}  // namespace

std::unique_ptr<DrivenRenderer> CreateWindowRenderer(const SdlHost& host) {
    return Drawing(std::make_unique<SdlDriver>(host.Canvas()));
}

std::unique_ptr<DrivenRenderer> CreateHostRenderer(const SdlHost& host, std::string& error) {
    // The SDL branch returns without touching error; the raster branch below passes it on, so a
    // null result comes with what OpenRasterDriver wrote there.
    if (host.Renderer()) return CreateWindowRenderer(host);
    auto driver = OpenRasterDriver(host.Canvas(), error);
    if (!driver) return nullptr;
    return Drawing(std::move(driver));
}

std::unique_ptr<DrivenRenderer> CreateOffscreenRenderer(glm::ivec2 size, std::string& error) {
    auto canvas = SdlCanvas::Offscreen(size, error);
    if (!canvas) return nullptr;
    return Drawing(std::make_unique<SdlDriver>(std::move(canvas)));
}

}  // namespace ff
