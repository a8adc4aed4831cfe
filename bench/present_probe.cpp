// A preloaded library (LD_PRELOAD) that notes when a program presents a frame
// through SDL, for measuring launch times from outside: after each
// SDL_RenderPresent or SDL_UpdateWindowSurface(Rects) (a window drawn without an SDL
// renderer) it appends the time (CLOCK_REALTIME, seconds) to the file
// named by FF_PRESENT_LOG. With FF_PRESENT_WAIT_FILE and FF_PRESENT_WAIT_TEXT
// set, it notes only presents made once that file (a trace) holds that text,
// such as the line of the scene being loaded. It keeps no state of its own.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Rect;

namespace {

bool Waiting() {
    const char* file = std::getenv("FF_PRESENT_WAIT_FILE");
    const char* text = std::getenv("FF_PRESENT_WAIT_TEXT");
    if (!file || !text) return false;
    std::ifstream in(file);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return content.find(text) == std::string::npos;
}

void NotePresent() {
    const char* log = std::getenv("FF_PRESENT_LOG");
    if (!log || Waiting()) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%lld.%09ld\n",
                                     static_cast<long long>(now.tv_sec), now.tv_nsec);
    const int fd = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // One write of a whole line: an appended line is never torn.
    if (write(fd, line, static_cast<size_t>(length)) < 0) std::perror("present_probe");
    close(fd);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    NotePresent();
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    using Update = int (*)(SDL_Window*);
    auto real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"));
    const int result = real ? real(window) : -1;
    NotePresent();
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    using Update = int (*)(SDL_Window*, const SDL_Rect*, int);
    auto real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
    const int result = real ? real(window, rects, count) : -1;
    NotePresent();
    return result;
}
