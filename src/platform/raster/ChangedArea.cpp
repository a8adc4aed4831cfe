#include "platform/raster/ChangedArea.h"

#include <algorithm>
#include <limits>

namespace ff {

namespace {

// Beyond these many changes the changes are one rectangle holding them all.
constexpr std::size_t kMostChanges = 64;
constexpr std::size_t kMostRects = 16;
// Up to these many changes are first joined with their neighbours in one pass, which
// weighs each against those kept so far.
constexpr std::size_t kMostJoined = 256;
// Two rectangles are drawn as one when that draws no more than this many pixels
// they do not hold: about what drawing one more rectangle costs. A share of their
// own area instead would let a large one swallow its neighbours one by one.
constexpr long kSlackPixels = 64 * 64;
// Changes over three quarters of the frame: the whole frame is drawn again.
constexpr long kMostOfFrameQuarters = 3;
// How far ahead an unchanged command is looked for in the frame before.
constexpr std::size_t kMatchWindow = 64;

PixelRect RectOf(const glm::ivec4& bounds) {
    return {bounds.x, bounds.y, bounds.z, bounds.w};
}

// Pixels the union draws that neither rectangle holds.
long Waste(const PixelRect& a, const PixelRect& b) {
    return Union(a, b).Area() - a.Area() - b.Area() + Intersection(a, b).Area();
}

bool WorthMerging(const PixelRect& a, const PixelRect& b) {
    return Waste(a, b) <= kSlackPixels;
}

// Merges the first pair worth merging (or, with `anyPair`, the pair wasting least);
// false when none was.
bool MergeOnePair(std::vector<PixelRect>& rects, bool anyPair) {
    std::size_t bestA = 0, bestB = 0;
    long bestWaste = std::numeric_limits<long>::max();
    for (std::size_t a = 0; a < rects.size(); ++a)
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            if (!anyPair && WorthMerging(rects[a], rects[b])) {
                bestA = a, bestB = b, bestWaste = 0;
                a = rects.size();
                break;
            }
            const long waste = Waste(rects[a], rects[b]);
            if (anyPair && waste < bestWaste) bestA = a, bestB = b, bestWaste = waste;
        }
    if (bestWaste == std::numeric_limits<long>::max()) return false;
    rects[bestA] = Union(rects[bestA], rects[bestB]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    return true;
}

// Each rectangle in turn joins the first kept one worth merging with, or is kept.
std::vector<PixelRect> JoinNeighbours(const std::vector<PixelRect>& rects) {
    std::vector<PixelRect> kept;
    for (const PixelRect& rect : rects) {
        const auto near = std::find_if(kept.begin(), kept.end(), [&](const PixelRect& other) {
            return WorthMerging(rect, other);
        });
        if (near == kept.end())
            kept.push_back(rect);
        else
            *near = Union(*near, rect);
    }
    return kept;
}

}  // namespace

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const PixelRect both{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                         std::min(a.y1, b.y1)};
    return both.Empty() ? PixelRect{} : both;
}

std::vector<PixelRect> ChangedRects(std::span<const RasterCommand> before,
                                    std::span<const RasterCommand> now, glm::ivec2 size) {
    std::vector<bool> matched(before.size(), false);
    std::vector<PixelRect> changes;
    // A command matched in order leaves its pixels alone: every pixel outside the
    // changes has the same commands over it in the same order in both frames.
    std::size_t next = 0;
    for (const RasterCommand& command : now) {
        const std::size_t last = std::min(before.size(), next + kMatchWindow);
        std::size_t found = next;
        while (found < last && !(before[found] == command)) ++found;
        if (found < last) {
            matched[found] = true;
            next = found + 1;
        } else {
            changes.push_back(RectOf(command.bounds));
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!matched[i]) changes.push_back(RectOf(before[i].bounds));
    return MergeRects(std::move(changes), size);
}

std::vector<PixelRect> MergeRects(std::vector<PixelRect> rects, glm::ivec2 size) {
    const PixelRect frame{0, 0, size.x, size.y};
    for (PixelRect& rect : rects) rect = Intersection(rect, frame);
    std::erase_if(rects, [](const PixelRect& rect) { return rect.Empty(); });
    // Many changes are mostly pictures moved a little, each one's bounds before and after
    // side by side: one pass joins those, without weighing every pair against every other.
    if (rects.size() > kMostChanges && rects.size() <= kMostJoined) rects = JoinNeighbours(rects);
    if (rects.size() > kMostChanges) {
        PixelRect all;
        for (const PixelRect& rect : rects) all = Union(all, rect);
        rects = {all};
    }
    while (MergeOnePair(rects, false)) {
    }
    while (rects.size() > kMostRects) MergeOnePair(rects, true);
    long area = 0;
    for (const PixelRect& rect : rects) area += rect.Area();
    if (area * 4 > frame.Area() * kMostOfFrameQuarters) return {frame};
    return rects;
}

}  // namespace ff
