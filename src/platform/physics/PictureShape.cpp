/*
 * Finds the opaque pixels of a picture row by row and fits a circle or a convex polygon to them.
 * Both shapes start from OpaqueRows, which keeps one run per row, and pass through ToWorld, which
 * turns pixel edges into world units. When no row has an opaque pixel, both fall back to the whole
 * frame.
 */
#include "platform/physics/PictureShape.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/physics/ConvexOutline.h"

namespace ff {
namespace {

// The opaque run of one pixel row: first opaque column and one past the last.
struct RowSpan {
    int y = 0;
    int left = 0;
    int right = 0;
};

// Searches each row inwards from both ends, so transparent gaps inside the run do not split it:
// alphas 0, 200, 0, 200, 0 with threshold 25 give left 1 and right 4. Rows without an opaque pixel
// are left out, and a mask without alphaAt yields no rows.
std::vector<RowSpan> OpaqueRows(const AlphaMask& mask, std::uint8_t threshold) {
    std::vector<RowSpan> rows;
    if (!mask.alphaAt) return rows;
    for (int y = 0; y < mask.height; ++y) {
        int left = 0;
        while (left < mask.width && mask.alphaAt(left, y) <= threshold) ++left;
        if (left == mask.width) continue;
        int right = mask.width - 1;
        while (right > left && mask.alphaAt(right, y) <= threshold) --right;
        rows.push_back({y, left, right + 1});
    }
    return rows;
}

// Pixel-edge coordinates (x right, y down from the top-left corner) to world units.
glm::vec2 ToWorld(const AlphaMask& mask, float px, float py, float pixelsPerUnit) {
    // For a 200 x 100 picture at 100 pixels per unit, the top-left corner (0, 0) becomes (-1,
    // 0.5).
    return {(px - 0.5f * static_cast<float>(mask.width)) / pixelsPerUnit,
            (0.5f * static_cast<float>(mask.height) - py) / pixelsPerUnit};
}

struct PixelBounds {
    int left, top, right, bottom;  // right and bottom are one past the last pixel
};

PixelBounds BoundsOf(const AlphaMask& mask, const std::vector<RowSpan>& rows) {
    if (rows.empty()) return {0, 0, mask.width, mask.height};
    // Rows are stored from top to bottom, so the first and last already give the vertical bounds;
    // only left and right need the loop.
    PixelBounds b{rows.front().left, rows.front().y, rows.front().right, rows.back().y + 1};
    for (const RowSpan& row : rows) {
        b.left = std::min(b.left, row.left);
        b.right = std::max(b.right, row.right);
    }
    return b;
}

float PixelsPerUnit(const PictureShapeOptions& options) {
    return options.pixelsPerUnit > 0.0f ? options.pixelsPerUnit : 100.0f;
}

}  // namespace

AlphaMask AlphaMask::FromBytes(std::span<const std::uint8_t> alpha, int width, int height) {
    AlphaMask mask;
    mask.width = width;
    mask.height = height;
    mask.alphaAt = [alpha, width](int x, int y) -> std::uint8_t {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x);
        // Coordinates past the end of the bytes read as transparent, so a span shorter than width
        // x height is tolerated.
        return at < alpha.size() ? alpha[at] : 0;
    };
    return mask;
}

CircleShape CircleForPicture(const AlphaMask& mask, const PictureShapeOptions& options) {
    const float ppu = PixelsPerUnit(options);
    const PixelBounds b = BoundsOf(mask, OpaqueRows(mask, options.alphaThreshold));
    CircleShape circle;
    // Opaque bounds 40 pixels wide and 20 high at 100 pixels per unit give a radius of 0.2.
    circle.radius = 0.5f * static_cast<float>(std::max(b.right - b.left, b.bottom - b.top)) / ppu;
    circle.offset = ToWorld(mask, 0.5f * static_cast<float>(b.left + b.right),
                            0.5f * static_cast<float>(b.top + b.bottom), ppu);
    return circle;
}

PolygonShape OutlineForPicture(const AlphaMask& mask, const PictureShapeOptions& options) {
    const float ppu = PixelsPerUnit(options);
    const std::vector<RowSpan> rows = OpaqueRows(mask, options.alphaThreshold);
    std::vector<glm::vec2> corners;
    if (rows.empty()) {
        const PixelBounds b = BoundsOf(mask, rows);
        for (const auto& [x, y] : {std::pair{b.left, b.top},
                                   {b.right, b.top},
                                   {b.right, b.bottom},
                                   {b.left, b.bottom}}) {
            corners.push_back(ToWorld(mask, static_cast<float>(x), static_cast<float>(y), ppu));
        }
    }
    // Only the outer corners of each row's opaque run can lie on the hull.
    for (const RowSpan& row : rows) {
        for (const int x : {row.left, row.right}) {
            // Both the upper and lower edge of the row are added, so the outline goes round whole
            // pixels and not just their top edges.
            for (const int y : {row.y, row.y + 1}) {
                corners.push_back(ToWorld(mask, static_cast<float>(x), static_cast<float>(y), ppu));
            }
        }
    }
    // A polygon needs three corners, so smaller limits are raised to 3.
    const auto maxVertices = static_cast<std::size_t>(std::max(options.maxVertices, 3));
    return PolygonShape{ReduceConvexPolygon(ConvexHull(std::move(corners)), maxVertices)};
}

}  // namespace ff
