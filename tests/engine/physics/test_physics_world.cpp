// The 2D physics layer: gravity and forces, contact reports, point and ray
// tests, picture outlines and stale handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/physics/ConvexOutline.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PictureShape.h"

namespace ff {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

PhysicsSettings Settings(glm::vec2 gravity = {0.0f, -9.8f}) {
    PhysicsSettings s;
    s.gravity = gravity;
    s.timeStep = 1.0f / 50.0f;
    return s;
}

BodyHandle AddBody(PhysicsWorld& world, BodyType type, glm::vec2 at, ColliderShape shape,
                   std::uint64_t tag = 0) {
    BodyDef def;
    def.type = type;
    def.position = at;
    def.userTag = tag;
    const BodyHandle body = world.CreateBody(def);
    ColliderDef collider;
    collider.shape = std::move(shape);
    collider.userTag = tag;
    world.AddCollider(body, collider);
    return body;
}

BodyHandle AddBall(PhysicsWorld& world, glm::vec2 at, float radius = 0.25f) {
    return AddBody(world, BodyType::Dynamic, at, CircleShape{radius});
}

// A static floor whose top surface is y = 0.
BodyHandle AddFloor(PhysicsWorld& world) {
    return AddBody(world, BodyType::Static, {0.0f, -0.5f}, BoxShape{{20.0f, 1.0f}});
}

void StepFor(PhysicsWorld& world, float seconds) {
    const int steps = static_cast<int>(std::lround(seconds / world.TimeStep()));
    for (int i = 0; i < steps; ++i) world.Step();
}

// --- Gravity -------------------------------------------------------------------

struct GravityCase {
    float gravityScale;
    float expectedRise;  // after 1 s: -scale * g / 2
};

class PhysicsGravityTest : public ::testing::TestWithParam<GravityCase> {};

TEST_P(PhysicsGravityTest, MovesByHalfGTimesScaleInOneSecond) {
    PhysicsWorld world(Settings());
    const BodyHandle ball = AddBall(world, {0.0f, 0.0f});
    world.SetGravityScale(ball, GetParam().gravityScale);
    StepFor(world, 1.0f);
    // Stepping integrates velocity before position, so it runs about 2% ahead of g t^2 / 2.
    EXPECT_NEAR(world.Position(ball).y, GetParam().expectedRise,
                0.03f * std::fabs(GetParam().expectedRise) + 1e-4f);
    EXPECT_NEAR(world.Position(ball).x, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsGravityTest,
                         ::testing::Values(GravityCase{1.0f, -4.9f}, GravityCase{-1.0f, 4.9f},
                                           GravityCase{2.0f, -9.8f}, GravityCase{0.0f, 0.0f}));

TEST(PhysicsWorldTest, StaticKinematicAndUnsimulatedBodiesIgnoreGravity) {
    PhysicsWorld world(Settings());
    const BodyHandle still = AddBody(world, BodyType::Static, {0, 0}, CircleShape{});
    const BodyHandle kinematic = AddBody(world, BodyType::Kinematic, {3, 0}, CircleShape{});
    BodyDef def;
    def.simulated = false;
    def.position = {6, 0};
    const BodyHandle parked = world.CreateBody(def);
    world.SetLinearVelocity(kinematic, {1.0f, 0.0f});
    StepFor(world, 1.0f);
    EXPECT_EQ(world.Position(still), glm::vec2(0, 0));
    EXPECT_NEAR(world.Position(kinematic).x, 4.0f, 1e-4f);
    EXPECT_NEAR(world.Position(kinematic).y, 0.0f, 1e-6f);
    EXPECT_EQ(world.Position(parked), glm::vec2(6, 0));

    // Switched on, the parked body falls; made dynamic, the kinematic one does too.
    world.SetSimulated(parked, true);
    world.SetType(kinematic, BodyType::Dynamic);
    world.Step();
    EXPECT_LT(world.Position(parked).y, 0.0f);
    EXPECT_LT(world.LinearVelocity(kinematic).y, 0.0f);
}

// --- Forces --------------------------------------------------------------------

TEST(PhysicsWorldTest, AddForceActsThroughOneStepOnly) {
    PhysicsWorld world(Settings({0.0f, 0.0f}));
    const BodyHandle ball = AddBall(world, {0.0f, 0.0f});
    world.SetMass(ball, 2.0f);
    world.AddForce(ball, {10.0f, 0.0f});
    EXPECT_EQ(world.LinearVelocity(ball), glm::vec2(0.0f));  // nothing until the step
    world.Step();
    const float afterOne = 10.0f / 2.0f * world.TimeStep();
    EXPECT_NEAR(world.LinearVelocity(ball).x, afterOne, 1e-5f);
    world.Step();
    world.Step();
    EXPECT_NEAR(world.LinearVelocity(ball).x, afterOne, 1e-5f);
}

TEST(PhysicsWorldTest, AddTorqueActsThroughOneStepOnly) {
    PhysicsWorld world(Settings({0.0f, 0.0f}));
    const BodyHandle ball = AddBall(world, {0.0f, 0.0f});
    world.AddTorque(ball, 1.0f);
    world.Step();
    const float spin = world.AngularVelocity(ball);
    EXPECT_GT(spin, 0.0f);
    world.Step();
    EXPECT_FLOAT_EQ(world.AngularVelocity(ball), spin);
}

TEST(PhysicsWorldTest, AddImpulseChangesVelocityAtOnceByImpulseOverMass) {
    PhysicsWorld world(Settings({0.0f, 0.0f}));
    const BodyHandle ball = AddBall(world, {0.0f, 0.0f});
    world.SetMass(ball, 4.0f);
    world.AddImpulse(ball, {2.0f, -1.0f});
    EXPECT_NEAR(world.LinearVelocity(ball).x, 0.5f, 1e-6f);
    EXPECT_NEAR(world.LinearVelocity(ball).y, -0.25f, 1e-6f);
}

TEST(PhysicsWorldTest, FixedMassSurvivesNewCollidersAndTypeChanges) {
    PhysicsWorld world(Settings());
    const BodyHandle body = AddBall(world, {0.0f, 0.0f});
    world.SetMass(body, 1.5f);
    EXPECT_FLOAT_EQ(world.Mass(body), 1.5f);
    ColliderDef extra;
    extra.shape = BoxShape{{2.0f, 2.0f}};
    extra.density = 5.0f;
    world.AddCollider(body, extra);
    world.SetType(body, BodyType::Kinematic);
    world.SetType(body, BodyType::Dynamic);
    EXPECT_FLOAT_EQ(world.Mass(body), 1.5f);
    world.SetMass(body, 0.0f);  // back to the densities
    EXPECT_NEAR(world.Mass(body), 4.0f * 5.0f + kPi * 0.25f * 0.25f, 1e-3f);
}

// --- Contacts ------------------------------------------------------------------

// The first begun contact that involves the body, seen from that body.
std::optional<ContactEvent> BeginOf(const std::vector<ContactEvent>& events, BodyHandle body) {
    for (const ContactEvent& e : events) {
        if (e.phase != ContactPhase::Begin) continue;
        if (e.a.body == body) return e;
        if (e.b.body == body) return e.Flipped();
    }
    return std::nullopt;
}

TEST(PhysicsWorldTest, DroppedBallReportsContactAtTheFloorMovingIntoIt) {
    PhysicsWorld world(Settings());
    const BodyHandle floor = AddFloor(world);
    world.SetUserTag(floor, 7);
    const BodyHandle ball = AddBall(world, {1.0f, 2.0f}, 0.5f);
    world.SetUserTag(ball, 42);

    std::optional<ContactEvent> hit;
    for (int i = 0; i < 100 && !hit; ++i) {
        world.Step();
        hit = BeginOf(world.TakeContactEvents(), ball);
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->a.bodyTag, 42u);
    EXPECT_EQ(hit->b.body, floor);
    EXPECT_EQ(hit->b.bodyTag, 7u);
    EXPECT_FALSE(hit->isTrigger);
    ASSERT_GE(hit->pointCount, 1);
    EXPECT_NEAR(hit->Points()[0].x, 1.0f, 0.05f);
    EXPECT_NEAR(hit->Points()[0].y, 0.0f, 0.1f);
    EXPECT_NEAR(hit->normal.y, -1.0f, 1e-3f);  // from the ball into the floor
    // Fallen 1.5 m: about sqrt(2 g h) = 5.4 m/s downwards.
    EXPECT_NEAR(hit->relativeVelocity.y, -5.4f, 0.5f);
    EXPECT_NEAR(hit->relativeVelocity.x, 0.0f, 1e-3f);
    EXPECT_TRUE(world.TakeContactEvents().empty());  // taken means cleared
}

TEST(PhysicsWorldTest, BouncingBallReportsTheContactEnding) {
    PhysicsWorld world(Settings());
    AddFloor(world);
    const BodyHandle ball = AddBall(world, {0.0f, 2.0f}, 0.5f);
    world.SetRestitution(world.CollidersOf(ball).front(), 0.9f);
    std::vector<ContactPhase> phases;
    for (int i = 0; i < 100; ++i) {
        world.Step();
        for (const ContactEvent& e : world.TakeContactEvents()) phases.push_back(e.phase);
    }
    ASSERT_GE(phases.size(), 2u);
    EXPECT_EQ(phases[0], ContactPhase::Begin);
    EXPECT_EQ(phases[1], ContactPhase::End);
}

TEST(PhysicsWorldTest, TriggerReportsContactButDoesNotStopTheBall) {
    PhysicsWorld world(Settings());
    const BodyHandle floor = AddFloor(world);
    world.SetTrigger(world.CollidersOf(floor).front(), true);
    const BodyHandle ball = AddBall(world, {0.0f, 1.0f});
    std::optional<ContactEvent> hit;
    for (int i = 0; i < 50; ++i) {
        world.Step();
        if (auto e = BeginOf(world.TakeContactEvents(), ball)) hit = e;
    }
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->isTrigger);
    EXPECT_EQ(hit->pointCount, 0);
    EXPECT_LT(world.Position(ball).y, -1.0f);
}

TEST(PhysicsWorldTest, SwitchedOffColliderNeitherCollidesNorIsFound) {
    PhysicsWorld world(Settings());
    const BodyHandle floor = AddFloor(world);
    const ColliderHandle surface = world.CollidersOf(floor).front();
    world.SetColliderEnabled(surface, false);
    EXPECT_TRUE(world.OverlapPoint({0.0f, -0.5f}).empty());
    const BodyHandle ball = AddBall(world, {0.0f, 1.0f});
    StepFor(world, 1.0f);
    EXPECT_LT(world.Position(ball).y, -1.0f);
    EXPECT_TRUE(world.TakeContactEvents().empty());
    world.SetColliderEnabled(surface, true);
    ASSERT_EQ(world.OverlapPoint({0.0f, -0.5f}).size(), 1u);
    EXPECT_EQ(world.OverlapPoint({0.0f, -0.5f})[0].collider, surface);
}

TEST(PhysicsWorldTest, SleepingCanBeSwitchedOff) {
    for (const bool allow : {true, false}) {
        PhysicsSettings s = Settings();
        s.allowSleeping = allow;
        PhysicsWorld world(s);
        AddFloor(world);
        const BodyHandle ball = AddBall(world, {0.0f, 0.25f});
        StepFor(world, 3.0f);
        EXPECT_EQ(world.IsAwake(ball), !allow) << "sleeping allowed: " << allow;
    }
}

// --- Queries -------------------------------------------------------------------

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
        if (c.maxDistance > 0.0f) {
            EXPECT_NEAR(hit->fraction, hit->distance / c.maxDistance, 1e-4f);
        }
    }
}

TEST_F(PhysicsQueryTest, RaycastAllListsEveryHitNearestFirst) {
    const auto hits = world.RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].bodyTag, kCircle);
    EXPECT_EQ(hits[1].bodyTag, kBox);
    EXPECT_LT(hits[0].fraction, hits[1].fraction);
    EXPECT_NEAR(hits[1].point.x, 1.5f, 0.02f);
}

TEST_F(PhysicsQueryTest, QueriesSkipTriggersWhenAskedAndUnsimulatedBodies) {
    const BodyHandle circle = world.OverlapPoint({-2.0f, 0.0f}).at(0).body;
    world.SetTrigger(world.CollidersOf(circle).front(), true);
    QueryFilter solidOnly;
    solidOnly.includeTriggers = false;
    EXPECT_TRUE(world.OverlapPoint({-2.0f, 0.0f}, solidOnly).empty());
    EXPECT_EQ(world.OverlapPoint({-2.0f, 0.0f}).size(), 1u);
    EXPECT_EQ(world.Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, solidOnly)->bodyTag, kBox);
    world.SetSimulated(circle, false);
    EXPECT_TRUE(world.OverlapPoint({-2.0f, 0.0f}).empty());
}

// --- Polygons and picture shapes -------------------------------------------------

std::vector<glm::vec2> RegularPolygon(int corners, float radius) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

TEST(ConvexOutlineTest, ReductionKeepsTheShapeInsideAndAtMostTheCornerLimit) {
    for (const int corners : {5, 9, 16, 40, 200}) {
        const auto hull = ConvexHull(RegularPolygon(corners, 1.0f));
        const auto reduced = ReduceConvexPolygon(hull, kMaxPolygonVertices);
        SCOPED_TRACE(corners);
        EXPECT_LE(reduced.size(), static_cast<std::size_t>(kMaxPolygonVertices));
        EXPECT_GE(PolygonArea(reduced), PolygonArea(hull) - 1e-5f);
        EXPECT_LT(PolygonArea(reduced), 1.1f * kPi);
        for (const glm::vec2 p : hull) EXPECT_TRUE(ConvexContains(reduced, p, 1e-4f));
    }
}

TEST(PhysicsWorldTest, LargePolygonOutlinesAreReducedToEightCorners) {
    PhysicsWorld world(Settings({0.0f, 0.0f}));
    const BodyHandle body =
        AddBody(world, BodyType::Static, {1.0f, 1.0f}, PolygonShape{RegularPolygon(30, 1.0f)});
    const ColliderHandle collider = world.CollidersOf(body).front();
    ASSERT_TRUE(world.IsValid(collider));
    EXPECT_LE(std::get<PolygonShape>(world.Shape(collider)).points.size(), 8u);
    EXPECT_TRUE(world.ColliderContainsPoint(collider, {1.95f, 1.0f}));
    EXPECT_FALSE(world.ColliderContainsPoint(collider, {2.2f, 1.0f}));
}

TEST(PhysicsWorldTest, DegenerateShapesAreRefused) {
    PhysicsWorld world(Settings());
    const BodyHandle body = world.CreateBody({});
    const ColliderShape shapes[] = {
        CircleShape{0.0f},
        BoxShape{{1.0f, 0.0f}},
        PolygonShape{{{0, 0}, {1, 1}, {2, 2}}},
        PolygonShape{{{0, 0}, {1, 0}}},
    };
    for (const ColliderShape& shape : shapes) {
        ColliderDef def;
        def.shape = shape;
        EXPECT_TRUE(world.AddCollider(body, def).IsNull());
    }
}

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

// --- Handles -------------------------------------------------------------------

TEST(PhysicsWorldTest, StaleHandlesAreHarmless) {
    PhysicsWorld world(Settings());
    const BodyHandle old = AddBall(world, {0.0f, 0.0f});
    const ColliderHandle oldCollider = world.CollidersOf(old).front();
    world.DestroyBody(old);
    EXPECT_FALSE(world.IsValid(old));
    EXPECT_FALSE(world.IsValid(oldCollider));

    // The freed slot is taken by a new body; the old handle must not reach it.
    const BodyHandle fresh = AddBall(world, {5.0f, 5.0f});
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_NE(fresh, old);
    for (const BodyHandle h : {old, BodyHandle{}, BodyHandle{99, 1}}) {
        world.SetPosition(h, {1.0f, 1.0f});
        world.SetLinearVelocity(h, {3.0f, 3.0f});
        world.AddForce(h, {100.0f, 0.0f});
        world.AddImpulse(h, {100.0f, 0.0f});
        world.AddTorque(h, 10.0f);
        world.SetType(h, BodyType::Static);
        world.SetSimulated(h, false);
        world.SetMass(h, 3.0f);
        world.DestroyBody(h);
        EXPECT_TRUE(world.AddCollider(h, ColliderDef{}).IsNull());
        EXPECT_EQ(world.Position(h), glm::vec2(0.0f));
        EXPECT_EQ(world.UserTag(h), 0u);
        EXPECT_TRUE(world.CollidersOf(h).empty());
    }
    world.RemoveCollider(oldCollider);
    world.SetFriction(oldCollider, 1.0f);
    world.SetColliderEnabled(oldCollider, false);
    EXPECT_FALSE(world.ColliderContainsPoint(oldCollider, {5.0f, 5.0f}));
    EXPECT_EQ(world.Position(fresh), glm::vec2(5.0f, 5.0f));
    EXPECT_EQ(world.LinearVelocity(fresh), glm::vec2(0.0f));
    EXPECT_TRUE(world.IsSimulated(fresh));
    EXPECT_EQ(world.BodyCount(), 1u);
}

TEST(PhysicsWorldTest, DestroyingABodyReportsItsContactsEnded) {
    PhysicsWorld world(Settings());
    AddFloor(world);
    const BodyHandle ball = AddBall(world, {0.0f, 0.25f});
    world.Step();
    ASSERT_TRUE(BeginOf(world.TakeContactEvents(), ball));
    world.DestroyBody(ball);
    const auto events = world.TakeContactEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, ContactPhase::End);
    world.Step();  // the world goes on without it
    EXPECT_EQ(world.BodyCount(), 1u);
}

}  // namespace
}  // namespace ff
