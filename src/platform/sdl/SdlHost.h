// The game's window: full screen (or a window of a given size), its renderer,
// its mouse, touch and key input, its focus, the frame clock, and opening web addresses.
#pragma once

#include <chrono>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameArea.h"
#include "platform/core/Host.h"
#include "platform/media/AudioDevice.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/WindowDrawing.h"
#include "platform/sdl/AddressOpener.h"
#include "platform/sdl/QuitChord.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlInput.h"

namespace ff {

class SdlHost : public Host {
    struct Key {};

  public:
    static constexpr double kLongestFrame = 0.1;  // seconds; a stall does not jump the game

    SdlHost(Key, std::shared_ptr<SdlCanvas> canvas, bool fullscreen);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // The game's part of the window (see GameArea), in the window's pixels.
    glm::ivec2 ScreenSize() const override { return GameAreaOf(canvas->OutputSize()).size; }
    std::vector<InputEvent> PollEvents(bool& quit) override;
    void KeepScreenAwake() override;
    bool OpenAddress(const std::string& address) override { return opener.Open(address); }
    double FrameSeconds() override;
    // The first frame lasts from `start` on, not from the window's opening: the game's
    // clock runs from the program's launch, so what start-up waits for in game time (the
    // first scene's pause before the menu) overlaps the opening of the window.
    void CountFirstFrameFrom(std::chrono::steady_clock::time_point start);
    bool Headless() const override { return false; }
    double RefreshRate() const override;
    float Dpi() const override;
    bool HasFocus() const override { return focused && shown; }

    bool Fullscreen() const { return fullscreen; }
    SDL_Window* Window() const { return canvas->Window(); }
    // Null when frames are drawn by the rasterizer.
    SDL_Renderer* Renderer() const { return canvas->Renderer(); }
    // What the window's renderer is built on.
    const std::shared_ptr<SdlCanvas>& Canvas() const { return canvas; }

  private:
    friend std::unique_ptr<SdlHost> CreateSdlHost(bool, glm::ivec2, std::string&, WindowDrawing);

    // Whether the event ends the run.
    bool IsQuit(const SDL_Event& event) const;
    // Follows the window's focus and whether it is shown.
    void NoteWindowEvent(const SDL_WindowEvent& event);
    glm::ivec2 WindowSize() const;

    std::shared_ptr<SdlCanvas> canvas;
    bool fullscreen;
    PointerMapper pointers;
    QuitChord quitChord;  // Ctrl+Alt+Q held, the keyboard's only way out
    AddressOpener opener;
    Uint64 lastCounter;
    // A window that never hears of its focus (no window manager) keeps it.
    bool focused = true;
    bool shown = true;
};

// Opens the window, full screen on the desktop's resolution or `size` pixels
// large; null with the reason in `error` when there is no display.
std::unique_ptr<SdlHost> CreateSdlHost(bool fullscreen, glm::ivec2 size, std::string& error,
                                       WindowDrawing drawing = WindowDrawing::kSdlRenderer);

}  // namespace ff
