// The window (or its absence) as the game sees it: its size, its input and window events,
// the screen's wake lock and the outside world's addresses. The headless host has no window.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Input.h"

namespace ff {

class Host {
  public:
    virtual ~Host() = default;
    virtual glm::ivec2 ScreenSize() const = 0;
    // Input and window events since the last call; sets `quit` when the window closes.
    virtual std::vector<InputEvent> PollEvents(bool& quit) = 0;
    virtual void KeepScreenAwake() = 0;
    virtual bool OpenAddress(const std::string& address) = 0;
    // Seconds of real time since the last call (the window); headless returns exactly 1/60.
    virtual double FrameSeconds() = 0;
    virtual bool Headless() const = 0;
    // Frames a second the display shows; 0 when it is not known.
    virtual double RefreshRate() const { return 0.0; }
    // The screen's dots per inch in the pixels of ScreenSize; 0 when it is not known.
    virtual float Dpi() const { return 0.0f; }
    // Whether the window has the focus and is shown (as of the last PollEvents); while it
    // has not, game time and sound stand still. Without a window, always.
    virtual bool HasFocus() const { return true; }
};

}  // namespace ff
