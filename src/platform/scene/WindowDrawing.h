// How a window's frames are drawn, as the session asks for it without seeing SDL.
#pragma once

namespace ff {

// By an SDL renderer (GL when there is one, else SDL's software one), by our own
// rasterizer into the window's surface, or by the rasterizer exactly when the only
// GL here is a software one.
enum class WindowDrawing { kAutomatic, kSdlRenderer, kRaster };

}  // namespace ff
