#include "workload_window.h"

#include <cstdlib>

#ifdef FF_HAVE_SDL
#include <SDL.h>

#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlRenderers.h"
#endif

namespace ff {

#ifdef FF_HAVE_SDL

struct WorkloadWindow::Parts {
    // Declared in this order so that the renderer goes before the window it draws in.
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<DrivenRenderer> renderer;
};

std::unique_ptr<WorkloadWindow> WorkloadWindow::Open(std::string& error) {
    // Read when the window's renderer is made; the override beats SDL_RENDER_VSYNC in the
    // environment, so a run never waits for the display whatever the shell says.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
    auto parts = std::make_unique<Parts>();
    // Drawn as the game draws: by the rasterizer where the only GL is a software one.
    parts->host = CreateSdlHost(false, {kWidth, kHeight}, error, WindowDrawing::kAutomatic);
    if (!parts->host) return nullptr;
    parts->renderer = CreateHostRenderer(*parts->host, error);
    if (!parts->renderer) return nullptr;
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
    const glm::ivec2 size = parts->host->Canvas()->OutputSize();
    std::string vsync = "off";
    SDL_RendererInfo info{};
    if (parts->host->Renderer() && SDL_GetRendererInfo(parts->host->Renderer(), &info) == 0 &&
        (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0)
        vsync = "on";
    return "a " + std::to_string(size.x) + "x" + std::to_string(size.y) + " window by " +
           parts->renderer->Describe() + ", vsync " + vsync + ", no frame cap";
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
