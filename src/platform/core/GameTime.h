// Game time as a whole number of ticks: the runtime's clock counts them and
// derives seconds from them, so frame times never drift and due times compare exactly.
#pragma once

#include <cmath>
#include <cstdint>

namespace ff {

// A tick is a third of a microsecond, the longest unit in which a headless frame
// (1/60 s = 50000 ticks), a fixed step (1/50 s = 60000 ticks) and a whole
// microsecond all count exactly. 2^63 ticks last about 97000 years.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerMicrosecond = 3;
inline constexpr Ticks kTicksPerSecond = 1'000'000 * kTicksPerMicrosecond;
// About twelve years, forever to a game: longer times (and a time that is not a
// number at all, taken as none) are held to it, so that tick arithmetic never overflows.
inline constexpr Ticks kLongestTicks = Ticks{1} << 50;

inline Ticks HeldToLongest(double ticks) {
    if (std::isnan(ticks)) return 0;
    constexpr auto longest = static_cast<double>(kLongestTicks);
    return std::llround(ticks < -longest ? -longest : ticks > longest ? longest : ticks);
}

// The one rule by which seconds become game time: to the nearest whole
// microsecond. A decimal time (0.35 s) is then exact, and so is a float of up
// to 16 s (5.3f is 0.19 us more than 5.3 s), so a wait that ends at a frame ends
// on it. A time finer than that rounds: 1/60 s is 16667 us.
inline Ticks TicksFromSeconds(double seconds) {
    return HeldToLongest(std::round(seconds * 1e6) * kTicksPerMicrosecond);
}

// A moment given in seconds (a scripted touch, a snapshot) is reached by the
// first frame whose time, to the nearest microsecond, is at or after it:
// headless frames end at k/60 s, a third of a microsecond off a whole one.
inline constexpr Ticks ToWholeMicrosecond(Ticks time) {
    return (time + kTicksPerMicrosecond / 2) / kTicksPerMicrosecond * kTicksPerMicrosecond;
}

// To the nearest tick: a frame's length, in which 1/60 s and whole microseconds
// are exact, or a time read back from the clock's seconds.
inline Ticks NearestTicks(double seconds) {
    return HeldToLongest(seconds * static_cast<double>(kTicksPerSecond));
}

inline constexpr double SecondsFromTicks(Ticks ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

}  // namespace ff
