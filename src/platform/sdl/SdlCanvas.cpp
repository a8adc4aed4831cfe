/*
 * Three factories build the canvas that owns the SDL objects for drawing, and each returns null
 * with a reason in `error` when it fails. The two window factories move the video session and the
 * window into the canvas; the offscreen one makes a surface instead. Whether `renderer` is set
 * then decides how OutputSize measures the drawing.
 */
#include "platform/sdl/SdlCanvas.h"

namespace ff {

namespace {

// Smooth scaling of pictures; read by SDL when a texture is made.
void AskForLinearFiltering() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

RendererPtr CreateWindowRenderer(SDL_Window* window) {
    RendererPtr renderer{
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    // The second attempt runs only when no accelerated renderer could be made; if it fails too,
    // the handle stays empty and the caller reports it.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    return renderer;
}

}  // namespace

std::shared_ptr<SdlCanvas> SdlCanvas::ForWindow(SdlSubsystem video, WindowPtr window,
                                                std::string& error) {
    if (!window) {
        error = "no window to draw on";
        return nullptr;
    }
    // The hint has to come before any texture is made, since SDL reads it at that moment.
    AskForLinearFiltering();
    auto canvas = std::make_shared<SdlCanvas>(Key{});
    canvas->video = std::move(video);
    canvas->window = std::move(window);
    canvas->renderer = CreateWindowRenderer(canvas->window.get());
    if (!canvas->renderer) {
        // The message is copied before the return destroys the canvas, whose window and video
        // session go with it; the caller gets neither back.
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    return canvas;
}

std::shared_ptr<SdlCanvas> SdlCanvas::ForRasterWindow(SdlSubsystem video, WindowPtr window,
                                                      std::string& error) {
    if (!window) {
        error = "no window to draw on";
        return nullptr;
    }
    // The window's surface in the X server's shared memory, not a GL texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto canvas = std::make_shared<SdlCanvas>(Key{});
    canvas->video = std::move(video);
    canvas->window = std::move(window);
    // `renderer` stays null on purpose: OutputSize takes it as the sign to ask the window for its
    // size.
    return canvas;
}

std::shared_ptr<SdlCanvas> SdlCanvas::Offscreen(glm::ivec2 size, std::string& error) {
    if (size.x <= 0 || size.y <= 0) {
        error = "offscreen size must be positive";
        return nullptr;
    }
    AskForLinearFiltering();
    auto canvas = std::make_shared<SdlCanvas>(Key{});
    canvas->surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas->surface) {
        error = std::string("cannot create an offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    // The software renderer draws into the surface's pixels without owning them, so the canvas
    // must hold the surface for as long as the renderer.
    canvas->renderer.reset(SDL_CreateSoftwareRenderer(canvas->surface.get()));
    if (!canvas->renderer) {
        error = std::string("cannot create an offscreen renderer: ") + SDL_GetError();
        return nullptr;
    }
    return canvas;
}

glm::ivec2 SdlCanvas::OutputSize() const {
    glm::ivec2 size{0};
    if (!renderer) {
        if (window) SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
        return size;
    }
    if (SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y) != 0) return {0, 0};
    return size;
}

}  // namespace ff
