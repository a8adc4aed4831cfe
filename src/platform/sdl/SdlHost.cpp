#include "platform/sdl/SdlHost.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten/em_asm.h>
#endif

#include "platform/draw/DrawingChoice.h"
#include "platform/sdl/RasterWindow.h"

namespace ff {

namespace {

constexpr const char* kTitle = "Finger Family";

Uint32 WindowFlags(bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
    // The page fills the screen and asks the browser for all of it on the first touch
    // (web/shell.js); a canvas asking for it at start would be refused.
    (void)fullscreen;
#else
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#endif
    return flags;
}

// SDL falls back to a driver without a screen when no display answers (DISPLAY names a
// server that is not up yet): a window there would play to nobody. Asked for by name (the
// SDL_VIDEODRIVER setting, as tests do), such a driver is what the caller wants.
bool ShowsWindows(std::string& error) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && name == asked) return true;
    const char* display = SDL_getenv("DISPLAY");
    error = "no display to show the window on (DISPLAY is " +
            std::string(display ? "\"" + std::string(display) + "\"" : "not set") +
            "); --headless runs without one";
    return false;
}

}  // namespace

SdlHost::SdlHost(Key, std::shared_ptr<SdlCanvas> canvas, bool fullscreen)
    : canvas(std::move(canvas)), fullscreen(fullscreen), lastCounter(SDL_GetPerformanceCounter()) {}

SdlHost::~SdlHost() = default;

glm::ivec2 SdlHost::WindowSize() const {
    glm::ivec2 size{0};
    if (canvas->Window()) SDL_GetWindowSize(canvas->Window(), &size.x, &size.y);
    return size;
}

bool SdlHost::IsQuit(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
            // Full screen, a child's stray key must not end the game.
            return !fullscreen && event.key.keysym.sym == SDLK_ESCAPE;
        default:
            return false;
    }
}

void SdlHost::NoteWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            shown = false;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            shown = true;
            break;
        default:
            break;
    }
}

std::vector<InputEvent> SdlHost::PollEvents(bool& quit) {
    opener.Reap();
    std::vector<InputEvent> events;
    const glm::ivec2 output = canvas->OutputSize();
    const glm::ivec2 window = WindowSize();
    const glm::vec2 origin = GameAreaOf(output).origin;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (IsQuit(event)) quit = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) canvas->NoteDeviceReset();
        if (event.type == SDL_WINDOWEVENT) NoteWindowEvent(event.window);
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
            event.type == SDL_RENDER_DEVICE_RESET)
            canvas->NoteWindowChange();
        // Each key that goes down is a child's tap on nothing; a held key's repeats are not.
        if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            InputEvent key;
            key.kind = InputEvent::Kind::Key;
            key.key = static_cast<int>(event.key.keysym.sym);
            events.push_back(key);
        }
        if (auto mapped = pointers.Map(event, output, window)) {
            // The game sees its own area's pixels.
            mapped->position -= origin;
            events.push_back(*mapped);
        }
    }
    // Read every frame, not only on key events: a held chord sends none once it is down.
    if (quitChord.Update(HeldKeys(), static_cast<double>(SDL_GetTicks64()) / 1000.0)) quit = true;
    return events;
}

void SdlHost::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

double SdlHost::FrameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = now;
    return std::clamp(seconds, 0.0, kLongestFrame);
}

void SdlHost::CountFirstFrameFrom(std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - start;
    const auto ticks = static_cast<Uint64>(std::max(since.count(), 0.0) *
                                           static_cast<double>(SDL_GetPerformanceFrequency()));
    const Uint64 now = SDL_GetPerformanceCounter();
    lastCounter = now - std::min(ticks, now);
}

double SdlHost::RefreshRate() const {
    SDL_Window* window = canvas->Window();
    if (!window) return 0.0;
    // The display the window is on now; full screen, the mode it asked for.
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 0.0;
}

float SdlHost::Dpi() const {
    SDL_Window* window = canvas->Window();
    if (!window) return 0.0f;
#ifdef __EMSCRIPTEN__
    // A page's pixel is a desktop's 1/96 inch, but about 1/160 on a phone or tablet held
    // in the hand (a coarse pointer).
    const bool handHeld = EM_ASM_INT({ return matchMedia('(pointer: coarse)').matches ? 1 : 0; });
    const float across = handHeld ? 160.0f : 96.0f;
#else
    float diagonal = 0.0f, across = 0.0f, down = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &diagonal, &across, &down) != 0)
        return 0.0f;
#endif
    // The density is the window's points'; the drawing may have more pixels than points.
    const glm::ivec2 points = WindowSize();
    const glm::ivec2 pixels = canvas->OutputSize();
    const float density = points.x > 0 ? static_cast<float>(pixels.x) / points.x : 1.0f;
    return across * density;
}

std::unique_ptr<SdlHost> CreateSdlHost(bool fullscreen, glm::ivec2 size, std::string& error,
                                       WindowDrawing drawing) {
    // Read when the video subsystem starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // SDL's own way out of a keyboard grab: Alt+Tab would minimize the full-screen game.
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    // Phones and tablets keep the game in landscape however they are held.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SdlSubsystem video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video.Ok()) {
        error = std::string("cannot start the video: ") + SDL_GetError();
        return nullptr;
    }
    if (!ShowsWindows(error)) return nullptr;
#ifdef __EMSCRIPTEN__
    // The game draws in order and never tests depth: a WebGL depth buffer would be cleared
    // with every frame for nothing (12 MB on a tablet's 2048x1536 canvas).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
    const glm::ivec2 windowSize = glm::max(size, glm::ivec2(1));
    WindowPtr window{SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      windowSize.x, windowSize.y, WindowFlags(fullscreen))};
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    // Full screen, the game keeps the keyboard, so a child's Alt+Tab, Super or Alt+F4 reaches
    // the game and not the desktop; SDL takes the grab again whenever the window regains focus.
    if (fullscreen) SDL_SetWindowKeyboardGrab(window.get(), SDL_TRUE);
    drawing = ChooseDrawing(drawing, ThisMachine(RasterizerBuilt()));
    auto canvas = drawing == WindowDrawing::kRaster
                      ? SdlCanvas::ForRasterWindow(std::move(video), std::move(window), error)
                      : SdlCanvas::ForWindow(std::move(video), std::move(window), error);
    if (!canvas) return nullptr;
    return std::make_unique<SdlHost>(SdlHost::Key{}, std::move(canvas), fullscreen);
}

}  // namespace ff
