/*
 * Decides from cheap signs whether GL would be software, without creating a context. The
 * environment variable wins, then an X11 server's extensions settle it, and other windows on Linux
 * depend on whether a GPU device file can be opened.
 */
#include "platform/sdl/SoftwareGl.h"

#include <SDL_syswm.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace ff {

namespace {

// Unset, empty, "0" and "false" mean no; any other value, even "False", means yes.
[[maybe_unused]] bool AskedForSoftware() {
    const char* value = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    if (!value || !*value) return false;
    const std::string text = value;
    return text != "0" && text != "false";
}

#if defined(SDL_VIDEO_DRIVER_X11)
bool ServerRendersDirectly(Display* display) {
    int opcode = 0, event = 0, error = 0;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
        if (XQueryExtension(display, extension, &opcode, &event, &error)) return true;
    return false;
}
#endif

[[maybe_unused]] bool CanOpenGpuDevice() {
    std::error_code ec;
    // With the error code, a missing directory gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 && access(entry.path().c_str(), R_OK | W_OK) == 0)
            return true;
    }
    return access("/dev/nvidia0", R_OK | W_OK) == 0;
}

}  // namespace

bool GlIsSoftwareOnly(SDL_Window* window) {
#ifdef __EMSCRIPTEN__
    (void)window;
    return false;
#else
    if (AskedForSoftware()) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version to know the struct's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return !ServerRendersDirectly(info.info.x11.display);
#else
    (void)window;
#endif
#ifdef __linux__
    return !CanOpenGpuDevice();
#else
    return false;
#endif
#endif
}

}  // namespace ff
