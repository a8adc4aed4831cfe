// The 2D physics world: gravity and forces, contact reports, polygon colliders and stale
// handles.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "PhysicsWorlds.h"
#include "platform/physics/PhysicsWorld.h"

namespace ff {
namespace {

using test::AddBall;
using test::AddBody;
using test::AddFloor;
using test::kPi;
using test::RegularPolygon;
using test::Settings;
using test::StepFor;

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
    // Gravity has no sideways part, so x must stay put for any scale.
    EXPECT_NEAR(world.Position(ball).x, 0.0f, 1e-5f);
}

// With g at 9.8, scale 1 gives -9.8 / 2 = -4.9, and a negative scale makes the ball rise. For
// scale 0 the relative tolerance vanishes and only the fixed 1e-4 is left, so the ball must
// practically stay where it is.
INSTANTIATE_TEST_SUITE_P(Scales, PhysicsGravityTest,
                         ::testing::Values(GravityCase{1.0f, -4.9f}, GravityCase{-1.0f, 4.9f},
                                           GravityCase{2.0f, -9.8f}, GravityCase{0.0f, 0.0f}));

TEST(PhysicsWorldTest, StaticKinematicAndUnsimulatedBodiesIgnoreGravity) {
    PhysicsWorld world(Settings());
    const BodyHandle still = AddBody(world, BodyType::Static, {0, 0}, CircleShape{});
    const BodyHandle kinematic = AddBody(world, BodyType::Kinematic, {3, 0}, CircleShape{});
    // This body gets no collider; being switched off is what must hold it in place during the
    // first second.
    BodyDef def;
    def.simulated = false;
    def.position = {6, 0};
    const BodyHandle parked = world.CreateBody(def);
    // A kinematic body moves by its own velocity alone: from x 3 at 1 m/s for 1 s it ends at 4,
    // with y unchanged.
    world.SetLinearVelocity(kinematic, {1.0f, 0.0f});
    StepFor(world, 1.0f);
    EXPECT_EQ(world.Position(still), glm::vec2(0, 0));
    EXPECT_NEAR(world.Position(kinematic).x, 4.0f, 1e-4f);
    EXPECT_NEAR(world.Position(kinematic).y, 0.0f, 1e-6f);
    EXPECT_EQ(world.Position(parked), glm::vec2(6, 0));

    // Switched on, the parked body falls; made dynamic, the kinematic one does too.
    world.SetSimulated(parked, true);
    world.SetType(kinematic, BodyType::Dynamic);
    // One step is enough here, since only the sign of the movement is checked.
    world.Step();
    EXPECT_LT(world.Position(parked).y, 0.0f);
    EXPECT_LT(world.LinearVelocity(kinematic).y, 0.0f);
}

// --- Forces --------------------------------------------------------------------

TEST(PhysicsWorldTest, AddForceActsThroughOneStepOnly) {
    // Without gravity the force is the only thing that can change the velocity.
    PhysicsWorld world(Settings({0.0f, 0.0f}));
    const BodyHandle ball = AddBall(world, {0.0f, 0.0f});
    world.SetMass(ball, 2.0f);
    world.AddForce(ball, {10.0f, 0.0f});
    EXPECT_EQ(world.LinearVelocity(ball), glm::vec2(0.0f));  // nothing until the step
    world.Step();
    // Velocity gained is force over mass times the step: 10 / 2 = 5 m/s for each second, over a
    // single step.
    const float afterOne = 10.0f / 2.0f * world.TimeStep();
    EXPECT_NEAR(world.LinearVelocity(ball).x, afterOne, 1e-5f);
    // If the force lasted, these two steps would bring the velocity to three times afterOne.
    world.Step();
    world.Step();
    EXPECT_NEAR(world.LinearVelocity(ball).x, afterOne, 1e-5f);
}

TEST(PhysicsWorldTest, AddTorqueActsThroughOneStepOnly) {
    PhysicsWorld world(Settings({0.0f, 0.0f}));
    const BodyHandle ball = AddBall(world, {0.0f, 0.0f});
    world.AddTorque(ball, 1.0f);
    world.Step();
    // The spin depends on the ball's inertia, so the test compares it with itself a step later
    // instead of with a computed value.
    const float spin = world.AngularVelocity(ball);
    EXPECT_GT(spin, 0.0f);
    world.Step();
    EXPECT_FLOAT_EQ(world.AngularVelocity(ball), spin);
}

// No step is taken: 2 / 4 = 0.5 and -1 / 4 = -0.25 must show as soon as the call returns.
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
    // By its density this box would weigh 2 * 2 * 5 = 20, so a recomputed mass could not be
    // mistaken for the fixed 1.5.
    ColliderDef extra;
    extra.shape = BoxShape{{2.0f, 2.0f}};
    extra.density = 5.0f;
    world.AddCollider(body, extra);
    // Going to kinematic and back is a chance for the mass to be worked out anew from the
    // colliders, which must not replace the fixed one.
    world.SetType(body, BodyType::Kinematic);
    world.SetType(body, BodyType::Dynamic);
    EXPECT_FLOAT_EQ(world.Mass(body), 1.5f);
    world.SetMass(body, 0.0f);  // back to the densities
    // The box gives 20 and the ball of radius 0.25, at density 1, about 0.196, together about
    // 20.196.
    EXPECT_NEAR(world.Mass(body), 4.0f * 5.0f + kPi * 0.25f * 0.25f, 1e-3f);
}

// --- Contacts ------------------------------------------------------------------

// The first begun contact that involves the body, seen from that body.
std::optional<ContactEvent> BeginOf(const std::vector<ContactEvent>& events, BodyHandle body) {
    for (const ContactEvent& e : events) {
        // Ended contacts are passed over, so a body that only parted from something gives no
        // result.
        if (e.phase != ContactPhase::Begin) continue;
        if (e.a.body == body) return e;
        // Flipping puts the asked body in a, so callers can read a as that body and the normal as
        // pointing away from it, whichever side it was reported on.
        if (e.b.body == body) return e.Flipped();
    }
    return std::nullopt;
}

TEST(PhysicsWorldTest, DroppedBallReportsContactAtTheFloorMovingIntoIt) {
    PhysicsWorld world(Settings());
    const BodyHandle floor = AddFloor(world);
    world.SetUserTag(floor, 7);
    // With radius 0.5 and its centre at 2, the ball falls 1.5 m before it touches the floor's top
    // at y 0.
    const BodyHandle ball = AddBall(world, {1.0f, 2.0f}, 0.5f);
    world.SetUserTag(ball, 42);

    std::optional<ContactEvent> hit;
    // Events are taken after every step and the loop ends at the first contact, so the position
    // and velocity checked below are those of the impact. The limit of 100 steps keeps a missing
    // contact from looping for ever.
    for (int i = 0; i < 100 && !hit; ++i) {
        world.Step();
        hit = BeginOf(world.TakeContactEvents(), ball);
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->a.bodyTag, 42u);
    EXPECT_EQ(hit->b.body, floor);
    EXPECT_EQ(hit->b.bodyTag, 7u);
    EXPECT_FALSE(hit->isTrigger);
    // This must stop the test on failure, since the first point is read next.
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
    // The ball needs a high restitution to leave the floor again; resting on it would give a
    // beginning but no end.
    world.SetRestitution(world.CollidersOf(ball).front(), 0.9f);
    std::vector<ContactPhase> phases;
    for (int i = 0; i < 100; ++i) {
        world.Step();
        // Ball and floor are the only pair in this world, so the phases collected here are those
        // of one contact in order.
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
    // The loop goes on after the contact, unlike a search for the first hit, so that the ball has
    // time to pass right through the floor.
    for (int i = 0; i < 50; ++i) {
        world.Step();
        if (auto e = BeginOf(world.TakeContactEvents(), ball)) hit = e;
    }
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->isTrigger);
    // A trigger only reports the overlap, so there are no contact points to read.
    EXPECT_EQ(hit->pointCount, 0);
    // A solid floor would have stopped the centre at y 0.25, one radius above the surface.
    EXPECT_LT(world.Position(ball).y, -1.0f);
}

TEST(PhysicsWorldTest, SwitchedOffColliderNeitherCollidesNorIsFound) {
    PhysicsWorld world(Settings());
    const BodyHandle floor = AddFloor(world);
    const ColliderHandle surface = world.CollidersOf(floor).front();
    world.SetColliderEnabled(surface, false);
    // This point lies inside the floor, half a unit below its top, so only the switch can make the
    // query miss it.
    EXPECT_TRUE(world.OverlapPoint({0.0f, -0.5f}).empty());
    const BodyHandle ball = AddBall(world, {0.0f, 1.0f});
    StepFor(world, 1.0f);
    EXPECT_LT(world.Position(ball).y, -1.0f);
    EXPECT_TRUE(world.TakeContactEvents().empty());
    world.SetColliderEnabled(surface, true);
    ASSERT_EQ(world.OverlapPoint({0.0f, -0.5f}).size(), 1u);
    // The collider comes back under the same handle, so handles kept while it was off stay usable.
    EXPECT_EQ(world.OverlapPoint({0.0f, -0.5f})[0].collider, surface);
}

TEST(PhysicsWorldTest, SleepingCanBeSwitchedOff) {
    for (const bool allow : {true, false}) {
        PhysicsSettings s = Settings();
        s.allowSleeping = allow;
        PhysicsWorld world(s);
        AddFloor(world);
        // At y 0.25 the ball of radius 0.25 starts out touching the floor, so it has practically
        // nothing to settle and can come to rest early in the three seconds.
        const BodyHandle ball = AddBall(world, {0.0f, 0.25f});
        StepFor(world, 3.0f);
        EXPECT_EQ(world.IsAwake(ball), !allow) << "sleeping allowed: " << allow;
    }
}

TEST(PhysicsWorldTest, LargePolygonOutlinesAreReducedToEightCorners) {
    PhysicsWorld world(Settings({0.0f, 0.0f}));
    const BodyHandle body =
        AddBody(world, BodyType::Static, {1.0f, 1.0f}, PolygonShape{RegularPolygon(30, 1.0f)});
    const ColliderHandle collider = world.CollidersOf(body).front();
    ASSERT_TRUE(world.IsValid(collider));
    // If the stored shape were not a polygon, std::get would throw and fail the test.
    EXPECT_LE(std::get<PolygonShape>(world.Shape(collider)).points.size(), 8u);
    // The outline has radius 1 about (1, 1). A point 0.95 out must still be inside after the
    // reduction, and one 1.2 out must not be, as a regular octagon drawn around that circle
    // reaches only about 1.08.
    EXPECT_TRUE(world.ColliderContainsPoint(collider, {1.95f, 1.0f}));
    EXPECT_FALSE(world.ColliderContainsPoint(collider, {2.2f, 1.0f}));
}

TEST(PhysicsWorldTest, DegenerateShapesAreRefused) {
    PhysicsWorld world(Settings());
    const BodyHandle body = world.CreateBody({});
    // In order: no radius, no height, three points on one line, and too few points. None of them
    // encloses an area.
    const ColliderShape shapes[] = {
        CircleShape{0.0f},
        BoxShape{{1.0f, 0.0f}},
        PolygonShape{{{0, 0}, {1, 1}, {2, 2}}},
        PolygonShape{{{0, 0}, {1, 0}}},
    };
    for (const ColliderShape& shape : shapes) {
        ColliderDef def;
        def.shape = shape;
        // A refusal shows as a null handle, so callers can test the result without catching
        // anything.
        EXPECT_TRUE(world.AddCollider(body, def).IsNull());
    }
}

// --- Handles -------------------------------------------------------------------

TEST(PhysicsWorldTest, StaleHandlesAreHarmless) {
    PhysicsWorld world(Settings());
    const BodyHandle old = AddBall(world, {0.0f, 0.0f});
    // The collider's handle has to be fetched while the body lives, as the body's list is empty
    // once it is destroyed.
    const ColliderHandle oldCollider = world.CollidersOf(old).front();
    world.DestroyBody(old);
    EXPECT_FALSE(world.IsValid(old));
    EXPECT_FALSE(world.IsValid(oldCollider));

    // The freed slot is taken by a new body; the old handle must not reach it.
    const BodyHandle fresh = AddBall(world, {5.0f, 5.0f});
    // This confirms that the slot really was reused; without it the checks below would not show
    // that a stale handle is kept from a living body.
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_NE(fresh, old);
    // Three kinds of dead handle: one whose slot now belongs to another body, a null one, and one
    // with an index never given out. The first matters most, since going by index alone would
    // change the fresh body.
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
        // Reading through a dead handle gives zero values, not those of the slot's new owner.
        EXPECT_EQ(world.Position(h), glm::vec2(0.0f));
        EXPECT_EQ(world.UserTag(h), 0u);
        EXPECT_TRUE(world.CollidersOf(h).empty());
    }
    world.RemoveCollider(oldCollider);
    world.SetFriction(oldCollider, 1.0f);
    world.SetColliderEnabled(oldCollider, false);
    EXPECT_FALSE(world.ColliderContainsPoint(oldCollider, {5.0f, 5.0f}));
    // Each of these would differ if a call above had reached the fresh body: its position, its
    // velocity and its being simulated.
    EXPECT_EQ(world.Position(fresh), glm::vec2(5.0f, 5.0f));
    EXPECT_EQ(world.LinearVelocity(fresh), glm::vec2(0.0f));
    EXPECT_TRUE(world.IsSimulated(fresh));
    EXPECT_EQ(world.BodyCount(), 1u);
}

TEST(PhysicsWorldTest, DestroyingABodyReportsItsContactsEnded) {
    PhysicsWorld world(Settings());
    AddFloor(world);
    // The ball is placed touching the floor, so a single step begins the contact.
    const BodyHandle ball = AddBall(world, {0.0f, 0.25f});
    world.Step();
    // Taking the events also clears them, so the list read after the destruction holds only what
    // that caused.
    ASSERT_TRUE(BeginOf(world.TakeContactEvents(), ball));
    world.DestroyBody(ball);
    // No step lies between the destruction and this call: the end must be reported by DestroyBody
    // itself.
    const auto events = world.TakeContactEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, ContactPhase::End);
    world.Step();  // the world goes on without it
    // Only the floor is left.
    EXPECT_EQ(world.BodyCount(), 1u);
}

}  // namespace
}  // namespace ff
