// Which driver draws a window's frames: the one asked for, or when left automatic, our
// rasterizer wherever GL could only be a software one (asked for with
// LIBGL_ALWAYS_SOFTWARE, or no GPU render device to open) and the SDL renderer elsewhere.
#pragma once

#include <string>

#include "platform/scene/WindowDrawing.h"

namespace ff {

// What the automatic choice looks at.
struct DrawingMachine {
    std::string libglAlwaysSoftware;  // the variable's value; empty when unset
    bool gpuRenderDevice = false;     // a /dev/dri/renderD* that can be opened
    bool rasterizer = true;           // built with the rasterizer (not in the browser)
};

// kSdlRenderer or kRaster, never kAutomatic.
WindowDrawing ChooseDrawing(WindowDrawing asked, const DrawingMachine& machine);

// This machine, as the choice sees it.
DrawingMachine ThisMachine(bool rasterizer);

}  // namespace ff
