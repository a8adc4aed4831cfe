/*
 * Paints a picture of an upright tablet, an arrow and a smiling tablet on its side, and works out
 * where it goes in the band above the game's area. Each shape is a function giving a pixel's
 * signed distance, which Canvas::Paint turns into coverage and blends over what is already there.
 * The order of the Paint calls is therefore the order of the layers, later ones on top. Shapes are
 * placed in the picture's own pixels, y down, and TurnPictureCorners scales the whole to the
 * window.
 */
#include "platform/draw/TurnPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ff {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 300;
constexpr float kBandMargin = 0.08f;  // of the band's height, each side

struct Rgba {
    float r, g, b;
};

constexpr Rgba kInk{0.18f, 0.16f, 0.29f};
constexpr Rgba kCard{1.0f, 1.0f, 1.0f};
constexpr Rgba kGlass{0.78f, 0.9f, 1.0f};
constexpr Rgba kArrow{1.0f, 0.55f, 0.16f};
constexpr Rgba kSun{1.0f, 0.84f, 0.25f};

// Signed distances in pixels: negative inside.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    // Shrinking the box by the radius and taking the radius off the distance at the end rounds the
    // corners without changing the outer size. The length term measures outside the shrunken box,
    // the min term inside it.
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// A stretch of a ring from `from` to `to` radians (y down, so clockwise on the screen).
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float half, float from, float to) {
    const glm::vec2 d = p - centre;
    // atan2 gives -pi to pi, so the angle is raised by full turns until it reaches `from`.
    // Straight up is -0.5 pi, which becomes 1.5 pi and so falls within an arc from 1.12 pi to 1.82
    // pi.
    float a = std::atan2(d.y, d.x);
    while (a < from) a += 2.0f * std::numbers::pi_v<float>;
    if (a <= to) return std::abs(glm::length(d) - radius) - half;
    // Past either end the distance is to a disc as wide as the stroke, which gives the arc round
    // ends.
    const auto end = [&](float t) {
        return glm::length(p - (centre + radius * glm::vec2(std::cos(t), std::sin(t)))) - half;
    };
    return std::min(end(from), end(to));
}

float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Each edge's distance, its normal turned away from the third corner.
    const auto edge = [&](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
        // Perpendicular to the edge; the flip below makes the corners work in either winding. Two
        // equal corners would have no direction to normalize.
        glm::vec2 n = glm::normalize(glm::vec2(v.y - u.y, u.x - v.x));
        if (glm::dot(w - u, n) > 0.0f) n = -n;
        return glm::dot(p - u, n);
    };
    return std::max({edge(a, b, c), edge(b, c, a), edge(c, a, b)});
}

class Canvas {
  public:
    // Keeps a reference, so the picture must outlive the canvas. The pixels start fully
    // transparent, and those outside the card's rounded corners stay so.
    explicit Canvas(Picture& picture) : picture(picture) {
        picture.width = kWidth;
        picture.height = kHeight;
        picture.rgba.assign(static_cast<size_t>(kWidth) * kHeight, 0u);
    }
    // Paints `colour` where `distance` (a shape's, per pixel) is inside, smoothed at the edge.
    template <class Shape>
    void Paint(Rgba colour, Shape distance) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Measured at the pixel's centre: half a pixel inside is full cover, on the edge
                // 0.5, half a pixel outside none.
                const float cover =
                    std::clamp(0.5f - distance(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
                if (cover > 0.0f)
                    Over(picture.rgba[static_cast<size_t>(y) * kWidth + x], colour, cover);
            }
    }

  private:
    static void Over(std::uint32_t& pixel, Rgba c, float a) {
        const auto channel = [&](int shift) { return ((pixel >> shift) & 0xffu) / 255.0f; };
        const float da = channel(24);
        // Colours are stored without alpha multiplied in, so the blended sum is divided by the new
        // alpha. Half cover over an empty pixel gives alpha 0.5 and the full source colour, not a
        // darkened one.
        const float oa = a + da * (1.0f - a);
        const auto mix = [&](float src, int shift) {
            const float v = oa > 0.0f ? (src * a + channel(shift) * da * (1.0f - a)) / oa : 0.0f;
            return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        // Red is in the lowest byte and alpha in the highest. `pixel` is assigned only once all
        // four are computed, since mix still reads the old channels.
        pixel = mix(c.r, 0) | mix(c.g, 8) << 8 | mix(c.b, 16) << 16 |
                static_cast<std::uint32_t>(std::lround(oa * 255.0f)) << 24;
    }
    Picture& picture;
};

void DrawTablet(Canvas& canvas, glm::vec2 centre, glm::vec2 half) {
    canvas.Paint(kInk, [=](glm::vec2 p) { return RoundedBox(p, centre, half, 22.0f); });
    // 12 less on each side leaves a frame of ink 12 pixels wide around the glass.
    canvas.Paint(kGlass, [=](glm::vec2 p) { return RoundedBox(p, centre, half - 12.0f, 12.0f); });
}

void DrawSmile(Canvas& canvas, glm::vec2 centre) {
    canvas.Paint(kSun, [=](glm::vec2 p) { return Circle(p, centre, 40.0f); });
    for (float side : {-1.0f, 1.0f})
        canvas.Paint(kInk, [=](glm::vec2 p) {
            return Circle(p, centre + glm::vec2(side * 14.0f, -10.0f), 5.5f);
        });
    const float pi = std::numbers::pi_v<float>;
    // With y down, 0.2 pi to 0.8 pi passes through the bottom of the circle, so the mouth curves
    // upwards at its ends.
    canvas.Paint(kInk,
                 [=](glm::vec2 p) { return Arc(p, centre, 22.0f, 3.5f, 0.2f * pi, 0.8f * pi); });
}

}  // namespace

std::shared_ptr<Picture> MakeTurnPicture() {
    auto picture = std::make_shared<Picture>();
    picture->name = "turn the screen";
    Canvas canvas(*picture);
    // A card of its own, so it stands out on whatever colour the scene clears to.
    canvas.Paint(kCard, [](glm::vec2 p) {
        return RoundedBox(p, {0.5f * kWidth, 0.5f * kHeight},
                          {0.5f * kWidth - 2.0f, 0.5f * kHeight - 2.0f}, 36.0f);
    });
    DrawTablet(canvas, {85.0f, 150.0f}, {60.0f, 100.0f});
    DrawTablet(canvas, {360.0f, 165.0f}, {105.0f, 65.0f});
    DrawSmile(canvas, {360.0f, 165.0f});
    // A quarter turn over the top, from the upright tablet to the lying one.
    const float pi = std::numbers::pi_v<float>;
    const glm::vec2 hub{215.0f, 150.0f};
    canvas.Paint(kArrow,
                 [=](glm::vec2 p) { return Arc(p, hub, 62.0f, 9.0f, 1.12f * pi, 1.82f * pi); });
    // The ring stops at 1.82 pi, just past the head's base at 1.8 pi, so no gap shows between
    // them. The base reaches 24 pixels to each side of the ring's middle line, against the
    // stroke's 9. The tip, near (277, 146), overlaps the second tablet, whose left edge is at 255,
    // so the arrow is painted after it.
    const glm::vec2 tip = hub + 62.0f * glm::vec2(std::cos(1.98f * pi), std::sin(1.98f * pi));
    const glm::vec2 back = hub + 62.0f * glm::vec2(std::cos(1.8f * pi), std::sin(1.8f * pi));
    const glm::vec2 across = glm::normalize(back - hub) * 24.0f;
    canvas.Paint(kArrow,
                 [=](glm::vec2 p) { return Triangle(p, tip, back + across, back - across); });
    return picture;
}

bool TurnPictureCorners(glm::ivec2 output, const Picture& picture,
                        std::array<glm::vec2, 4>& corners) {
    const GameArea area = GameAreaOf(output);
    const float band = static_cast<float>(area.origin.y);
    // Returns before `corners` is touched, and keeps the divisions below from a zero size.
    if (band < 1.0f || picture.width <= 0 || picture.height <= 0) return false;
    const float room = band * (1.0f - 2.0f * kBandMargin);
    const float across = static_cast<float>(output.x) * (1.0f - 2.0f * kBandMargin);
    // The tighter side decides, keeping the proportions. A band of 600 in a window 1000 wide
    // leaves 504 by 840; 504 / 300 = 1.68 is below 840 / 480 = 1.75, so the picture becomes 806.4
    // by 504 with its top left at (96.8, 48).
    const float scale = std::min(room / picture.height, across / picture.width);
    const glm::vec2 size = scale * glm::vec2(picture.width, picture.height);
    const glm::vec2 topLeft{0.5f * (static_cast<float>(output.x) - size.x), 0.5f * (band - size.y)};
    // In the order DrawDriver::DrawPicture expects, clockwise from the top left.
    corners = {topLeft, topLeft + glm::vec2(size.x, 0.0f), topLeft + size,
               topLeft + glm::vec2(0.0f, size.y)};
    return true;
}

}  // namespace ff
