// How many of a screen's pixels make a millimetre, so that what a finger must hit is
// sized on the glass rather than in pixels: from the dots per inch the caller gives or
// the display reports, else a desktop monitor's.
#pragma once

#include <cmath>

namespace ff {

inline constexpr float kDefaultDpi = 96.0f;
inline constexpr float kMillimetresPerInch = 25.4f;
// A finger's pad: what is drawn to be pressed is at least this wide.
inline constexpr float kSmallestControlMm = 12.0f;
// A toy or a family member answers a touch this near its centre, even off its outline.
inline constexpr float kTouchReachMm = 6.0f;

// Whether a reported density can be believed: a display that does not know says 0 or
// nonsense.
inline bool PlausibleDpi(float dpi) {
    return std::isfinite(dpi) && dpi >= 20.0f && dpi <= 2000.0f;
}

// The first plausible of `given` (a command line's, a test's) and `reported` (the display's).
inline float PixelsPerMillimetre(float given, float reported) {
    const float dpi = PlausibleDpi(given) ? given : PlausibleDpi(reported) ? reported : kDefaultDpi;
    return dpi / kMillimetresPerInch;
}

}  // namespace ff
