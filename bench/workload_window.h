// The window the rendered workloads draw in: the game's own SDL host and
// renderer at 1280x800, presenting without vsync and without the game's frame
// cap, so that a run measures what drawing and presenting cost.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Host.h"
#include "platform/media/AudioDevice.h"
#include "platform/scene/Renderer.h"

namespace ff {

class WorkloadWindow {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;

    // Null with the reason in `error` when there is no display (or no SDL back end).
    static std::unique_ptr<WorkloadWindow> Open(std::string& error);
    ~WorkloadWindow();
    WorkloadWindow(const WorkloadWindow&) = delete;
    WorkloadWindow& operator=(const WorkloadWindow&) = delete;

    Host& GetHost();
    Renderer& GetRenderer();
    // Hands the window its events, as the game's loop does each frame; false once
    // the window was closed.
    bool PumpEvents();
    // How the frames reach the screen: the renderer SDL chose and whether it waits
    // for vsync.
    std::string Describe() const;

  private:
    struct Parts;
    explicit WorkloadWindow(std::unique_ptr<Parts> parts);

    // The SDL objects stay out of this header, so that the program builds without them.
    std::unique_ptr<Parts> parts;
};

}  // namespace ff
