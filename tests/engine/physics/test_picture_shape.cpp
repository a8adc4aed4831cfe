// Colliders from pictures: a picture's opaque part outlined or fitted with a circle, centred
// with y up, at a threshold, and an empty picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PhysicsWorlds.h"
#include "platform/physics/ConvexOutline.h"
#include "platform/physics/PictureShape.h"

namespace ff {
namespace {

using test::kPi;
using test::RegularPolygon;

// A picture with an opaque disc (alpha 255) on a clear background.
struct Disc {
    int width, height;
    float cx, cy, radius;  // pixels, from the top-left corner

    AlphaMask Mask() const {
        const Disc d = *this;
        return {width, height, [d](int x, int y) -> std::uint8_t {
                    const float dx = static_cast<float>(x) + 0.5f - d.cx;
                    const float dy = static_cast<float>(y) + 0.5f - d.cy;
                    return dx * dx + dy * dy <= d.radius * d.radius ? 255 : 0;
                }};
    }
};

TEST(PictureShapeTest, OutlineOfADiscIsAnOctagonWithTheDiscsArea) {
    const Disc disc{200, 200, 100.0f, 100.0f, 80.0f};
    const PolygonShape outline = OutlineForPicture(disc.Mask());
    ASSERT_GE(outline.points.size(), 3u);
    EXPECT_LE(outline.points.size(), 8u);
    const float discArea = kPi * 0.8f * 0.8f;
    EXPECT_NEAR(PolygonArea(outline.points), discArea, 0.08f * discArea);
    // It covers the disc: points just inside its rim are inside the outline.
    for (const glm::vec2 p : RegularPolygon(64, 0.79f)) {
        EXPECT_TRUE(ConvexContains(outline.points, p, 1e-4f)) << p.x << ", " << p.y;
    }
}

TEST(PictureShapeTest, OutlineIsCentredOnThePictureWithYUp) {
    // A disc in the top-left quarter of a 200 x 100 picture.
    const Disc disc{200, 100, 50.0f, 25.0f, 20.0f};
    const PolygonShape outline = OutlineForPicture(disc.Mask());
    glm::vec2 mean{0.0f};
    for (const glm::vec2 p : outline.points) {
        mean += p / static_cast<float>(outline.points.size());
        EXPECT_LT(p.x, 0.0f);
        EXPECT_GT(p.y, 0.0f);
    }
    EXPECT_NEAR(mean.x, -0.5f, 0.03f);
    EXPECT_NEAR(mean.y, 0.25f, 0.03f);
}

struct CircleCase {
    Disc disc;
    glm::vec2 offset;
    float radius;
};

TEST(PictureShapeTest, CircleFitsTheOpaqueBounds) {
    const CircleCase cases[] = {
        {{200, 200, 100.0f, 100.0f, 80.0f}, {0.0f, 0.0f}, 0.8f},
        {{200, 100, 50.0f, 25.0f, 20.0f}, {-0.5f, 0.25f}, 0.2f},
        {{64, 64, 48.0f, 48.0f, 10.0f}, {0.16f, -0.16f}, 0.1f},
    };
    for (const CircleCase& c : cases) {
        const CircleShape circle = CircleForPicture(c.disc.Mask());
        EXPECT_NEAR(circle.offset.x, c.offset.x, 0.01f);
        EXPECT_NEAR(circle.offset.y, c.offset.y, 0.01f);
        EXPECT_NEAR(circle.radius, c.radius, 0.01f);
    }
}

TEST(PictureShapeTest, ThresholdAndEmptyPictures) {
    // A 100 x 50 picture, half-transparent everywhere: below the default threshold
    // nothing is opaque and the whole frame is used.
    const std::vector<std::uint8_t> faint(100 * 50, 20);
    const AlphaMask mask = AlphaMask::FromBytes(faint, 100, 50);
    EXPECT_NEAR(PolygonArea(OutlineForPicture(mask).points), 1.0f * 0.5f, 1e-4f);
    EXPECT_NEAR(CircleForPicture(mask).radius, 0.5f, 1e-5f);
    PictureShapeOptions lowThreshold;
    lowThreshold.alphaThreshold = 10;
    lowThreshold.pixelsPerUnit = 50.0f;
    EXPECT_NEAR(PolygonArea(OutlineForPicture(mask, lowThreshold).points), 2.0f * 1.0f, 1e-4f);
}

}  // namespace
}  // namespace ff
