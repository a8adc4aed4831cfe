/*
 * Finds where each drawn object can be touched, using the frame's own draw list. VisibleTargets
 * lays a small grid of places over an item's quad, turns each into a screen point and asks ShownAt
 * what is front-most there; the first point that gives back the item's own object becomes its
 * target. An object wholly covered, faint or off the screen therefore gets none. The draw list
 * runs from back to front, and the search depends on that order.
 */
#include "TapTargets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace ff {

namespace {

constexpr float kFaint = 0.25f;         // opacity below which a pixel does not count as seen
constexpr std::size_t kItemsTried = 3;  // a particle effect is tried at its first few pieces

// The place of a screen point in an item's quad: (0, 0) at the top left corner,
// (1, 1) at the bottom right; a quad is a turned and stretched rectangle.
glm::vec2 QuadPlace(const DrawItem& item, glm::vec2 point) {
    // Solves point = corner 0 + u * across + v * down by Cramer's rule, which also holds for
    // turned quads. With across (100, 0), down (0, 50) and d (25, 10), det is 5000 and the place
    // is (0.25, 0.2).
    const glm::vec2 across = item.corners[1] - item.corners[0];
    const glm::vec2 down = item.corners[3] - item.corners[0];
    const glm::vec2 d = point - item.corners[0];
    const float det = across.x * down.y - across.y * down.x;
    // A quad squeezed to a line has no inverse; (-1, -1) lies outside, so Shows turns it down.
    if (std::abs(det) < 1e-6f) return {-1.0f, -1.0f};
    return {(d.x * down.y - d.y * down.x) / det, (across.x * d.y - across.y * d.x) / det};
}

// The inverse of QuadPlace: (0.5, 0.5) gives the middle of the quad.
glm::vec2 QuadPoint(const DrawItem& item, glm::vec2 place) {
    return item.corners[0] + place.x * (item.corners[1] - item.corners[0]) +
           place.y * (item.corners[3] - item.corners[0]);
}

// The left and top edges belong to the rectangle, the right and bottom ones do not, so of two that
// touch only one holds the shared edge.
bool Inside(const ScreenRect& rect, glm::vec2 point) {
    return point.x >= rect.x && point.y >= rect.y && point.x < rect.x + rect.w &&
           point.y < rect.y + rect.h;
}

bool Shows(const DrawItem& item, glm::vec2 point) {
    // For text and fills this is the only test of opacity; pictures are tested again by pixel.
    if (item.tint.a < kFaint) return false;
    if (item.kind != DrawItem::Kind::Picture) return Inside(item.bounds, point);
    if (!item.picture) return false;
    const glm::vec2 place = QuadPlace(item, point);
    // Turning away 1 and above also keeps x and y below the picture's width and height.
    if (place.x < 0.0f || place.y < 0.0f || place.x >= 1.0f || place.y >= 1.0f) return false;
    const int x = static_cast<int>(place.x * static_cast<float>(item.picture->width));
    const int y = static_cast<int>(place.y * static_cast<float>(item.picture->height));
    // Pixel and tint opacity count together, against 63.75: at a tint of 0.5 a pixel of 128 gives
    // 64 and shows, one of 127 gives 63.5 and lets the item behind be found.
    return static_cast<float>(item.picture->AlphaAt(x, y)) * item.tint.a > kFaint * 255.0f;
}

std::string PictureOf(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Text) return "text";
    if (item.kind == DrawItem::Kind::Fill) return "fill";
    return item.picture ? item.picture->name : "";
}

// The places tried in an item, the middle first and then outwards.
std::vector<glm::vec2> Places() {
    std::vector<glm::vec2> places;
    const std::array<float, 5> steps{0.5f, 0.35f, 0.65f, 0.2f, 0.8f};
    for (float v : steps)
        for (float u : steps) places.push_back({u, v});
    // Orders the 25 places by distance from the middle: first (0.5, 0.5), then those 0.15 away,
    // and last the corners such as (0.2, 0.2), about 0.42 away.
    std::stable_sort(places.begin(), places.end(), [](glm::vec2 a, glm::vec2 b) {
        return glm::length(a - glm::vec2(0.5f)) < glm::length(b - glm::vec2(0.5f));
    });
    return places;
}

}  // namespace

const SceneObject* ShownAt(const std::vector<DrawItem>& items, glm::vec2 point) {
    // Goes from the last drawn item to the first, so the top one wins. An item without an object
    // still covers what is behind it, and the answer is then null.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (Shows(*it, point)) return it->object;
    return nullptr;
}

std::vector<TapTarget> VisibleTargets(const Runtime& runtime) {
    const std::vector<DrawItem> items = runtime.DrawItems();
    const glm::vec2 screen = runtime.ScreenSize();
    const std::vector<glm::vec2> places = Places();
    std::vector<TapTarget> targets;
    std::set<const SceneObject*> done;
    std::vector<const DrawItem*> tried;
    for (const DrawItem& item : items) {
        if (!item.object || done.count(item.object)) continue;
        // Counts how many of this object's items were tried without success. After three the
        // object is given up, which bounds the work for objects drawn in many pieces.
        const auto seen = std::count_if(tried.begin(), tried.end(), [&](const DrawItem* t) {
            return t->object == item.object;
        });
        if (static_cast<std::size_t>(seen) >= kItemsTried) continue;
        tried.push_back(&item);
        for (glm::vec2 place : places) {
            const glm::vec2 point = QuadPoint(item, place);
            if (point.x < 0.0f || point.y < 0.0f || point.x >= screen.x || point.y >= screen.y)
                continue;
            // Something else in front hides this place, so the next one outwards is tried.
            if (ShownAt(items, point) != item.object) continue;
            targets.push_back({item.object->Path(), PictureOf(item), glm::round(point)});
            done.insert(item.object);
            break;
        }
    }
    return targets;
}

}  // namespace ff
