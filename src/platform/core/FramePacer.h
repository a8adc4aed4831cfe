// Keeps a window's frames at the display's rate when presenting does not wait
// for the display (no vsync): it sleeps out what is left of each frame.
#pragma once

#include <functional>

namespace ff {

// Real time in seconds and a way to pass it; tests give their own.
struct FrameClock {
    std::function<double()> now;
    std::function<void(double seconds)> sleep;

    // The steady clock and a thread sleep.
    static FrameClock System();
};

class FramePacer {
  public:
    static constexpr double kDefaultRate = 60.0;  // frames a second when the display does not say

    explicit FramePacer(FrameClock clock = FrameClock::System());

    // Frames a second; a rate of 0 or less (unknown) means the default.
    void SetRate(double framesPerSecond);
    double Period() const { return period; }
    // Called once a frame has been presented: sleeps until the next frame is due.
    // A present that waited for the display leaves nothing to sleep; a late frame
    // starts the next one at once, and later frames keep time from there.
    void WaitForNextFrame();

  private:
    FrameClock clock;
    double period = 1.0 / kDefaultRate;
    double nextFrame = 0.0;
    bool started = false;
};

}  // namespace ff
