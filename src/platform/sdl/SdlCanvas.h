// Where an SDL renderer draws: a window, or a software surface that needs no
// video driver at all (headless screenshots).
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace ff {

// The host and the renderer share a canvas, so the SDL objects go in the right
// order whichever of them is released last.
class SdlCanvas {
    struct Key {};

  public:
    // Takes over a window and gives it a renderer: accelerated with vsync when
    // the system has one, software otherwise. `video` keeps the subsystem up.
    static std::shared_ptr<SdlCanvas> ForWindow(SdlSubsystem video, WindowPtr window,
                                                std::string& error);
    // Takes over a window without an SDL renderer: frames are drawn into the window's
    // own surface (RasterDriver), so no GL driver is ever loaded.
    static std::shared_ptr<SdlCanvas> ForRasterWindow(SdlSubsystem video, WindowPtr window,
                                                      std::string& error);
    // A software renderer drawing into a surface of `size` pixels.
    static std::shared_ptr<SdlCanvas> Offscreen(glm::ivec2 size, std::string& error);

    explicit SdlCanvas(Key) {}

    SDL_Renderer* Renderer() const { return renderer.get(); }  // null for a raster window
    SDL_Window* Window() const { return window.get(); }        // null offscreen
    bool IsOffscreen() const { return surface != nullptr; }
    // The size of the drawing in pixels (more than the window's size on high-DPI screens).
    glm::ivec2 OutputSize() const;

    // Some drivers lose every texture of a renderer (SDL_RENDER_DEVICE_RESET);
    // the host counts those events and the renderer rebuilds its textures.
    int DeviceResets() const { return deviceResets; }
    void NoteDeviceReset() { ++deviceResets; }
    // A window that was uncovered, resized, shown again or lost its drawing
    // (SDL_RENDER_TARGETS_RESET) no longer shows the frame presented last.
    int WindowChanges() const { return windowChanges; }
    void NoteWindowChange() { ++windowChanges; }

  private:
    // Declared in the order of creation: the renderer goes first, the subsystem last.
    SdlSubsystem video;
    WindowPtr window;
    SurfacePtr surface;
    RendererPtr renderer;
    int deviceResets = 0;
    int windowChanges = 0;
};

}  // namespace ff
