// Small effect pictures: snowflakes, stars, confetti and sparkles.
#pragma once

#include "Canvas.h"

namespace ff::baker {

Canvas Snowflake();  // 32 x 32
Canvas Star();       // 64 x 64
Canvas Confetti();   // 32 x 32, white so particle colours can tint it
Canvas Sparkle();    // 64 x 64

}  // namespace ff::baker
