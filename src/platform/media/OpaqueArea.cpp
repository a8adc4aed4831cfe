/*
 * Finds the smallest rectangle around the pixels whose alpha is above the threshold.
 */
#include "platform/media/OpaqueArea.h"

#include <algorithm>

namespace ff {

PixelRect OpaqueArea(const Picture& picture, std::uint8_t threshold) {
    // Starts inside out, so the first visible pixel sets all four sides: one at (2, 1) alone gives
    // 2, 1, 3, 2.
    PixelRect r{picture.width, picture.height, 0, 0};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.AlphaAt(x, y) > threshold) {
                r.left = std::min(r.left, x);
                r.right = std::max(r.right, x + 1);
                r.top = std::min(r.top, y);
                r.bottom = std::max(r.bottom, y + 1);
            }
    if (r.right <= r.left) r = {0, 0, picture.width, picture.height};
    return r;
}

}  // namespace ff
