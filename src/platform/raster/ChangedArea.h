// Where a frame's drawing differs from the frame drawn before it into the same pixels,
// as a few rectangles: only those need drawing again and showing.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/raster/RasterCommand.h"

namespace ff {

// Pixels [x0, x1) by [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelRect& other) const = default;
};

PixelRect Union(const PixelRect& a, const PixelRect& b);
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

// The parts of a frame of `size` whose pixels may differ between `before` and `now`
// drawn over the same clear colour: the bounds of every command of either that has no
// match in the other, matches taken in the same order in both. Empty when the two draw
// alike; the whole frame when the changes cover most of it.
std::vector<PixelRect> ChangedRects(std::span<const RasterCommand> before,
                                    std::span<const RasterCommand> now, glm::ivec2 size);

// `rects` as a few rectangles holding all of them: those close enough to draw as one
// are merged, and the whole frame stands for changes over most of it.
std::vector<PixelRect> MergeRects(std::vector<PixelRect> rects, glm::ivec2 size);

}  // namespace ff
