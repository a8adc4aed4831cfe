// The parents' pictures: the ring that fills while a parent holds a button, the keys of the
// adult check and the play-time choices, and the goodnight scene's sky, moon, stars and
// sleeping family.
#pragma once

#include "Canvas.h"

namespace ff::baker {

inline constexpr int kHoldRingFrames = 24;

// Frame k of the ring: (k + 1) / kHoldRingFrames of it filled, clockwise from the top.
Canvas HoldRingFrame(int k);
Canvas DigitKey();
Canvas PlayTimeChoice(bool chosen);
Canvas NightSky();
Canvas GoodnightMoon();
Canvas GoodnightStar();
Canvas SleepingFamily();

}  // namespace ff::baker
