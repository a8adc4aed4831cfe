// The SDL back end's renderers: the one renderer over the driver its target needs.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/draw/DrivenRenderer.h"
#include "platform/sdl/SdlHost.h"

namespace ff {

// An SDL renderer drawing into the host's window (one made with kSdlRenderer).
std::unique_ptr<DrivenRenderer> CreateWindowRenderer(const SdlHost& host);
// The renderer the host's window was made for: the rasterizer when it has no SDL
// renderer. Null, with the reason, when the window's surface cannot be drawn on.
std::unique_ptr<DrivenRenderer> CreateHostRenderer(const SdlHost& host, std::string& error);
// A renderer drawing into a surface of `size` pixels: works without any video driver.
std::unique_ptr<DrivenRenderer> CreateOffscreenRenderer(glm::ivec2 size, std::string& error);

}  // namespace ff
