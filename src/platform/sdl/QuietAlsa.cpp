#include "platform/sdl/QuietAlsa.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace ff {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {

extern "C" void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Kept open for the life of the process, as SDL keeps its own handle.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(DropAlsaMessage);
}
#else
void QuietAlsa() {}
#endif

}  // namespace ff
