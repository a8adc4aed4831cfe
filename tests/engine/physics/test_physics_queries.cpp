// The physics world's point and ray tests: the body under a point, the first and every hit
// of a ray, and what the queries skip.
#include <gtest/gtest.h>

#include <cstdint>

#include "PhysicsWorlds.h"
#include "platform/physics/PhysicsWorld.h"

namespace ff {
namespace {

using test::AddBody;
using test::Settings;

// The fixture places one body of each type, each with its own shape and tag, in a world without
// gravity, and nothing steps it, so the bodies stay exactly where they were put. The tests ask
// what lies under a point or along a ray and recognise the answer by its tag. Tags start at 1,
// which leaves 0 free to mean "nothing" in the case tables.
class PhysicsQueryTest : public ::testing::Test {
  protected:
    PhysicsQueryTest() : world(Settings({0.0f, 0.0f})) {
        AddBody(world, BodyType::Dynamic, {-2.0f, 0.0f}, CircleShape{0.5f}, kCircle);
        AddBody(world, BodyType::Static, {2.0f, 0.0f}, BoxShape{{1.0f, 2.0f}}, kBox);
        AddBody(world, BodyType::Kinematic, {0.0f, 3.0f},
                PolygonShape{{{-1.0f, -0.5f}, {1.0f, -0.5f}, {0.0f, 0.5f}}}, kTriangle);
    }

    static constexpr std::uint64_t kCircle = 1, kBox = 2, kTriangle = 3;
    PhysicsWorld world;
};

struct PointCase {
    glm::vec2 point;
    std::uint64_t expected;  // 0: nothing there
};

TEST_F(PhysicsQueryTest, OverlapPointFindsTheBodyUnderThePoint) {
    // The box reaches half its size from its centre, x 1.5 to 2.5, so 2.4 hits and 2.6 misses. The
    // point (0.9, 3.4) lies within the triangle's bounds but outside its slanted side, which at
    // that height is only 0.1 from the middle.
    const PointCase cases[] = {
        {{-2.0f, 0.0f}, kCircle}, {{-2.4f, 0.0f}, kCircle}, {{-2.0f, 0.6f}, 0},
        {{2.4f, 0.9f}, kBox},     {{2.6f, 0.0f}, 0},        {{0.0f, 3.4f}, kTriangle},
        {{0.9f, 3.4f}, 0},        {{0.0f, 0.0f}, 0},
    };
    for (const PointCase& c : cases) {
        const auto hits = world.OverlapPoint(c.point);
        if (c.expected == 0) {
            EXPECT_TRUE(hits.empty()) << c.point.x << ", " << c.point.y;
        } else {
            ASSERT_EQ(hits.size(), 1u) << c.point.x << ", " << c.point.y;
            EXPECT_EQ(hits[0].bodyTag, c.expected);
            EXPECT_EQ(world.UserTag(hits[0].body), c.expected);
        }
    }
}

struct RayCase {
    glm::vec2 origin;
    glm::vec2 direction;
    float maxDistance;
    std::uint64_t expected;  // 0: no hit
    glm::vec2 point;
    glm::vec2 normal;
};

TEST_F(PhysicsQueryTest, RaycastReportsTheFirstHit) {
    // The ray down at x 0.3 meets the triangle's side where x + y = 0.5 from its centre, hence y 3
    // + 0.2 = 3.2 and a normal of equal parts. The direction of length 2 shows that only
    // maxDistance sets the reach.
    const RayCase cases[] = {
        {{-5.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, kCircle, {-2.5f, 0.0f}, {-1.0f, 0.0f}},
        {{5.0f, 0.0f}, {-2.0f, 0.0f}, 10.0f, kBox, {2.5f, 0.0f}, {1.0f, 0.0f}},
        {{0.3f, 10.0f}, {0.0f, -1.0f}, 10.0f, kTriangle, {0.3f, 3.2f}, {0.7071f, 0.7071f}},
        {{2.0f, 5.0f}, {0.0f, -1.0f}, 10.0f, kBox, {2.0f, 1.0f}, {0.0f, 1.0f}},
        {{-5.0f, 0.0f}, {1.0f, 0.0f}, 2.0f, 0, {}, {}},                             // too short
        {{-5.0f, 0.0f}, {-1.0f, 0.0f}, 10.0f, 0, {}, {}},                           // the other way
        {{2.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, kBox, {2.0f, 0.0f}, {-1.0f, 0.0f}},     // from inside
        {{-2.0f, 0.2f}, {0.0f, 0.0f}, 0.0f, kCircle, {-2.0f, 0.2f}, {0.0f, 0.0f}},  // a point
    };
    for (const RayCase& c : cases) {
        const auto hit = world.Raycast(c.origin, c.direction, c.maxDistance);
        SCOPED_TRACE(testing::Message() << "from " << c.origin.x << ", " << c.origin.y);
        if (c.expected == 0) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->bodyTag, c.expected);
        EXPECT_NEAR(hit->point.x, c.point.x, 0.02f);
        EXPECT_NEAR(hit->point.y, c.point.y, 0.02f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-3f);
        EXPECT_NEAR(hit->distance, glm::distance(c.origin, hit->point), 0.02f);
        // The ray of no length has maxDistance 0, and dividing by it would give no usable
        // fraction.
        if (c.maxDistance > 0.0f) {
            EXPECT_NEAR(hit->fraction, hit->distance / c.maxDistance, 1e-4f);
        }
    }
}

TEST_F(PhysicsQueryTest, RaycastAllListsEveryHitNearestFirst) {
    // The triangle starts at y 2.5, well above this ray, so only two bodies are met.
    const auto hits = world.RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].bodyTag, kCircle);
    EXPECT_EQ(hits[1].bodyTag, kBox);
    EXPECT_LT(hits[0].fraction, hits[1].fraction);
    EXPECT_NEAR(hits[1].point.x, 1.5f, 0.02f);
}

TEST_F(PhysicsQueryTest, QueriesSkipTriggersWhenAskedAndUnsimulatedBodies) {
    // The handle is fetched first, because the steps below hide the circle from the very queries
    // that find it.
    const BodyHandle circle = world.OverlapPoint({-2.0f, 0.0f}).at(0).body;
    world.SetTrigger(world.CollidersOf(circle).front(), true);
    QueryFilter solidOnly;
    solidOnly.includeTriggers = false;
    EXPECT_TRUE(world.OverlapPoint({-2.0f, 0.0f}, solidOnly).empty());
    EXPECT_EQ(world.OverlapPoint({-2.0f, 0.0f}).size(), 1u);
    // With the circle skipped, the ray carries on to the box behind it.
    EXPECT_EQ(world.Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, solidOnly)->bodyTag, kBox);
    // Being unsimulated hides the body even from the default filter, which still found it as a
    // trigger just above.
    world.SetSimulated(circle, false);
    EXPECT_TRUE(world.OverlapPoint({-2.0f, 0.0f}).empty());
}

}  // namespace
}  // namespace ff
