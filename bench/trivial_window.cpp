// A trivial SDL program to compare the game with: it opens a window and
// presents a clear at the display's rate (vsync, or a sleep of its own when the
// present returns at once), and prints when its first frame was presented.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>

namespace {

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

// Keeps SDL up for as long as the program runs.
class SdlVideo {
  public:
    // SDL_Init returns 0 on success; the result is kept because a constructor has no return value
    // and the destructor needs it.
    SdlVideo() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    ~SdlVideo() {
        if (ok) SDL_Quit();
    }
    // A copy would call SDL_Quit a second time, while the first object still counts on SDL being
    // up.
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool Ok() const { return ok; }

  private:
    bool ok;
};

constexpr double kDefaultRate = 60.0;

// SDL reports a refresh rate of 0 when it is unknown. The fallback then applies, so the result is
// always above zero and main can divide by it.
double DisplayRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return kDefaultRate;
}

// Empties the whole event queue each frame instead of stopping at the quit event. Polling also
// lets SDL handle the window system's messages.
bool QuitAsked() {
    SDL_Event event;
    bool quit = false;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) quit = true;
    return quit;
}

void PrintFirstPresent(const SDL_Renderer* renderer, double rate) {
    // The clock is read before anything else so that the query and the printing do not add to the
    // reported time. CLOCK_REALTIME can be compared with times taken in other processes.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(const_cast<SDL_Renderer*>(renderer), &info);
    std::printf(
        "first present at %lld.%09ld (CLOCK_REALTIME); SDL's %s renderer, vsync %s, %.0f Hz\n",
        static_cast<long long>(now.tv_sec), now.tv_nsec, info.name,
        (info.flags & SDL_RENDERER_PRESENTVSYNC) ? "on" : "off", rate);
    // Output to a pipe is buffered, so without the flush a reader would not see the line while the
    // window stays open.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Opens a window and presents a clear at the display's rate"};
    int width = 1280, height = 800;
    double seconds = 0;
    app.add_option("--width", width, "the window's width in pixels")->capture_default_str();
    app.add_option("--height", height, "the window's height in pixels")->capture_default_str();
    app.add_option("--seconds", seconds, "quit after this many seconds (default: until closed)");
    CLI11_PARSE(app, argc, argv);

    // Declared before the window and the renderer so that it is destroyed after them: the renderer
    // goes first, then the window, then SDL itself.
    SdlVideo video;
    if (!video.Ok()) {
        std::fprintf(stderr, "trivial_window: cannot start the video: %s\n", SDL_GetError());
        return 1;
    }
    WindowPtr window{SDL_CreateWindow("trivial", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(width, 1), std::max(height, 1), 0)};
    if (!window) {
        std::fprintf(stderr, "trivial_window: cannot open the window: %s\n", SDL_GetError());
        return 1;
    }
    RendererPtr renderer{
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    // The software renderer is the second choice and is asked for without vsync; the sleep in the
    // loop then sets the pace.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        std::fprintf(stderr, "trivial_window: cannot make a renderer: %s\n", SDL_GetError());
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    const double rate = DisplayRate(window.get());
    // At 60 Hz this is about 16.67 ms, cut down to whole ticks of the clock.
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // The steady clock does not jump when the system time is changed, so pacing and the time limit
    // stay right.
    const auto start = Clock::now();
    auto nextFrame = start;
    bool first = true;
    while (!QuitAsked()) {
        // Zero or less means no limit.
        if (seconds > 0 && Clock::now() - start >= std::chrono::duration<double>(seconds)) break;
        SDL_SetRenderDrawColor(renderer.get(), 135, 207, 250, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
        if (first) PrintFirstPresent(renderer.get(), rate);
        first = false;
        // Without vsync the present returns at once: sleep out the rest of the frame.
        nextFrame += period;
        // A frame that finishes early waits for its slot. A late one moves the schedule up to now,
        // so a long stall is not followed by a burst of unpaced frames to catch up.
        const auto now = Clock::now();
        if (nextFrame > now)
            std::this_thread::sleep_until(nextFrame);
        else
            nextFrame = now;
    }
    return 0;
}
