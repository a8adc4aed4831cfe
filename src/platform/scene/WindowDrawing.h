// How a window's frames are drawn, as the session asks for it without seeing SDL.
#pragma once

namespace ff {

// By an SDL renderer (GL when there is one, else SDL's software one), by our own
// rasterizer into the window's surface, or chosen by the rule of ChooseDrawing
// (platform/draw/DrawingChoice.h): the rasterizer where GL could only be a software one.
enum class WindowDrawing { kAutomatic, kSdlRenderer, kRaster };

}  // namespace ff
