// Collider shapes made from a picture's opaque pixels: the circle around them or
// their convex outline, in world units centred on the picture's centre (y up).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/physics/ColliderDef.h"

namespace ff {

// Read access to a picture's alpha channel; row 0 is the top row.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::function<std::uint8_t(int x, int y)> alphaAt;

    // A mask over row-major alpha bytes, which must outlive the mask.
    static AlphaMask FromBytes(std::span<const std::uint8_t> alpha, int width, int height);
};

struct PictureShapeOptions {
    float pixelsPerUnit = 100.0f;
    // A pixel counts as opaque when its alpha is above this.
    std::uint8_t alphaThreshold = 25;
    int maxVertices = kMaxPolygonVertices;
};

// Radius half the larger side of the opaque bounds, centred on them. A picture
// with no opaque pixel gets the circle of its whole frame.
CircleShape CircleForPicture(const AlphaMask& mask, const PictureShapeOptions& options = {});

// The convex hull of the opaque pixels, cut to at most maxVertices corners that
// still cover every opaque pixel. A picture with no opaque pixel gets its frame.
PolygonShape OutlineForPicture(const AlphaMask& mask, const PictureShapeOptions& options = {});

}  // namespace ff
