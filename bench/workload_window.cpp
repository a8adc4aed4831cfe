#include "workload_window.h"

#include <cstdlib>

#ifdef FF_HAVE_SDL
#include <SDL.h>

#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlRenderer.h"
#endif

namespace ff {

#ifdef FF_HAVE_SDL

struct WorkloadWindow::Parts {
    // Declared in this order so that the renderer goes before the window it draws in.
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<SdlRenderer> renderer;
};

std::unique_ptr<WorkloadWindow> WorkloadWindow::Open(std::string& error) {
    // Read when the window's renderer is made; the override beats SDL_RENDER_VSYNC in the
    // environment, so a run never waits for the display whatever the shell says.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
    auto parts = std::make_unique<Parts>();
    parts->host = CreateSdlHost(false, {kWidth, kHeight}, error);
    if (!parts->host) return nullptr;
    parts->renderer = CreateWindowRenderer(*parts->host);
    return std::unique_ptr<WorkloadWindow>(new WorkloadWindow(std::move(parts)));
}

Host& WorkloadWindow::GetHost() {
    return *parts->host;
}

Renderer& WorkloadWindow::GetRenderer() {
    return *parts->renderer;
}

bool WorkloadWindow::PumpEvents() {
    bool quit = false;
    parts->host->PollEvents(quit);
    return !quit;
}

std::string WorkloadWindow::Describe() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(parts->host->Renderer(), &info) != 0) return "an unknown renderer";
    const glm::ivec2 size = parts->renderer->OutputSize();
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return "a " + std::to_string(size.x) + "x" + std::to_string(size.y) + " window by SDL's " +
           info.name + " renderer, vsync " + (vsync ? "on" : "off") + ", no frame cap";
}

#else

struct WorkloadWindow::Parts {};

// Open never makes a window in this build, so nothing below is ever reached.

std::unique_ptr<WorkloadWindow> WorkloadWindow::Open(std::string& error) {
    error = "this build has no SDL back end (FF_SDL=OFF), so nothing can be drawn in a window";
    return nullptr;
}

Host& WorkloadWindow::GetHost() {
    std::abort();
}

Renderer& WorkloadWindow::GetRenderer() {
    std::abort();
}

bool WorkloadWindow::PumpEvents() {
    return false;
}

std::string WorkloadWindow::Describe() const {
    return {};
}

#endif

WorkloadWindow::WorkloadWindow(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

WorkloadWindow::~WorkloadWindow() = default;

}  // namespace ff
