#include "platform/core/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace ff {

FrameClock FrameClock::System() {
    using Clock = std::chrono::steady_clock;
    const auto origin = Clock::now();
    return {[origin] { return std::chrono::duration<double>(Clock::now() - origin).count(); },
            [](double seconds) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            }};
}

FramePacer::FramePacer(FrameClock clock) : clock(std::move(clock)) {}

void FramePacer::SetRate(double framesPerSecond) {
    period = 1.0 / (framesPerSecond > 0.0 ? framesPerSecond : kDefaultRate);
}

void FramePacer::WaitForNextFrame() {
    const double now = clock.now();
    if (!started) {
        started = true;
        nextFrame = now;
    }
    // Sleeping less than this costs more in the system's wake-up than it keeps in time.
    constexpr double kShortestSleep = 0.0005;
    nextFrame += period;
    const double left = nextFrame - now;
    if (left >= kShortestSleep) {
        clock.sleep(left);
    } else if (left < -period) {
        // More than a frame late (a stall, or a load): no catching up with short frames.
        nextFrame = now;
    }
}

}  // namespace ff
