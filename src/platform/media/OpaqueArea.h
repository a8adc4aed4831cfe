// Where a picture's visible pixels are: pictures are drawn with room around their
// shape, and what must stay on the screen is the shape, not the room.
#pragma once

#include <cstdint>

#include "platform/media/Picture.h"

namespace ff {

// Pixels, from the top left, ends exclusive; the whole frame when nothing is opaque.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

PixelRect OpaqueArea(const Picture& picture, std::uint8_t threshold = 8);

}  // namespace ff
