// Whether the GL an SDL window would draw with is a software one (Mesa's llvmpipe
// or softpipe), told without loading GL: the GL driver alone costs tens of MiB.
#pragma once

#include <SDL.h>

namespace ff {

// True when LIBGL_ALWAYS_SOFTWARE asks for software GL; on X11, when the server
// offers no direct rendering (neither DRI3, DRI2 nor NVIDIA's GLX), as Xvfb and
// remote displays do; elsewhere, when no GPU device can be opened. In the browser,
// never: WebGL is the page's.
bool GlIsSoftwareOnly(SDL_Window* window);

}  // namespace ff
