// Scene objects under 2D physics: bodies made from scene files, gravity and
// velocities, kinematic bodies moved by tweens, collision reports to behaviours,
// destroyed and switched-off objects, point and ray tests, colliders from pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "PngWrite.h"
#include "TestRuntime.h"
#include "platform/physics/ConvexOutline.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/PhysicsBridge.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {
namespace {

using nlohmann::json;

// One collision call a behaviour received.
struct Heard {
    // The names are copied as text when the call arrives, so a record stays readable after either
    // object is destroyed.
    std::string listener;
    // Empty when the other object was already gone at the time of the call.
    std::string other;
    bool enter = true;
    // The whole report is kept, including its handle to the other object. That handle can turn
    // empty later, while the name above stays.
    Collision collision;
};

// Writes every collision call its object gets into a shared journal; on request
// it destroys its own object, or the other one, when a collision begins.
class CollisionLog final : public Behaviour {
  public:
    // Shared by every instance, because the scene loader makes these behaviours by type name and
    // the test has no constructor call through which to pass a journal. The fixture points it at
    // its own vector for one test and sets it back to null afterwards; while it is null, calls are
    // not recorded.
    inline static std::vector<Heard>* journal = nullptr;
    static constexpr const char* kTypeName = "CollisionLog";
    const char* TypeName() const override { return kTypeName; }
    // The keys match the "fields" object that Logged() writes, so a test switches a flag on with,
    // for example, {{"destroySelf", true}}.
    void Fields(FieldBinder& binder) override {
        binder.Bind("destroySelf", destroySelf);
        binder.Bind("destroyOther", destroyOther);
    }
    // The note is taken before anything is destroyed, since Note reads the other object's name
    // through its handle. After the destroy the handle could read empty and the name would be
    // lost.
    void OnCollisionEnter(const Collision& c) override {
        Note(c, true);
        if (destroyOther) GetRuntime().Destroy(c.Other());
        if (destroySelf) GetRuntime().Destroy(Object().Ref());
    }
    void OnCollisionExit(const Collision& c) override { Note(c, false); }

    bool destroySelf = false;
    bool destroyOther = false;

  private:
    void Note(const Collision& c, bool enter) {
        // The handle is tested before its name is read: an exit report can arrive from an object
        // that no longer exists, and reading through an empty handle throws.
        auto other = c.Other();
        if (journal) journal->push_back({Object().Name(), other ? other->Name() : "", enter, c});
    }
};

// Sets the body up from its start step, before the first physics step.
class BodyScript final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "BodyScript";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override {
        binder.Bind("gravityScale", gravityScale);
        binder.Bind("velocity", velocity);
    }
    // Needs a Rigidbody2D on the same object, which Ball() always writes. Not-a-number means that
    // the scene gave no value, and the body then keeps what its own settings say.
    void Start() override {
        auto* body = Object().Get<Rigidbody2D>();
        if (!std::isnan(gravityScale)) body->SetGravityScale(gravityScale);
        // Only x is tested to see whether a velocity was given; y goes along with it and z is
        // dropped, as the physics is flat.
        if (!std::isnan(velocity.x)) body->SetVelocity({velocity.x, velocity.y});
    }
    // Nought and negative scales are values the tests use, so neither could serve as the mark for
    // "not set".
    float gravityScale = std::numeric_limits<float>::quiet_NaN();
    glm::vec3 velocity{std::numeric_limits<float>::quiet_NaN()};
};

// A dynamic circle of radius 0.5, so one resting on the floor has its centre 0.5 above the floor's
// top.
json Ball(const std::string& name, glm::vec2 at, json extra = json::object()) {
    json o = {{"name", name},
              {"position", {at.x, at.y, 0}},
              {"collider", {{"shape", "circle"}, {"radius", 0.5}}},
              {"body", {{"type", "dynamic"}}}};
    // The update works on the top-level keys and replaces a whole value. An extra "body" therefore
    // drops the default one, and a test that passes {"gravityScale", 0} must name the "type" again
    // if it wants a dynamic ball.
    o.update(extra);
    return o;
}

// A wide box whose top is at y = 0.5.
json Floor(json extra = json::object()) {
    // There is no "body" key here, yet the collider still gets a body in the physics world: tests
    // with one ball and this floor count two.
    json o = {{"name", "Floor"},
              {"position", {0, 0, 0}},
              {"collider", {{"shape", "box"}, {"size", {10, 1}}}}};
    o.update(extra);
    return o;
}

// The value for an object's "behaviours" key: a list holding one CollisionLog, with both destroy
// flags off unless the fields set them.
json Logged(json fields = json::object()) {
    return json::array({{{"type", "CollisionLog"}, {"fields", fields}}});
}

// Each test gets a fresh runtime and journal. A test loads its objects, runs the clock for a
// stretch of seconds, then reads positions, the journal or the physics world. Tests that loop over
// cases load one scene after another into the same runtime, so those reading the journal clear it
// first.
class PhysicsBridgeTest : public ::testing::Test {
  protected:
    // Both types must be registered before the first Load, because scene files refer to behaviours
    // by name.
    void SetUp() override {
        CollisionLog::journal = &journal;
        test.registry.Add<CollisionLog>();
        test.registry.Add<BodyScript>();
    }
    void TearDown() override { CollisionLog::journal = nullptr; }

    // Each load writes a scene of its own: scene files are read once and kept.
    void Load(const json& objects) {
        // The counter gives "physics0", "physics1" and so on. With a repeated name, a later case
        // would get the objects of the earlier one.
        const std::string name = "physics" + std::to_string(loads++);
        test.WriteScene(name, objects);
        ASSERT_TRUE(test.Get().LoadSceneNow(name));
    }
    // A missing object is reported with its name, but the function still has to return, so the
    // caller gets an empty handle and throws when it reads through it.
    ObjectRef Find(const std::string& name) {
        auto object = test.Get().Find(name);
        EXPECT_TRUE(object) << name;
        return object;
    }
    glm::vec2 Where(const std::string& name) { return glm::vec2(Find(name)->Position()); }
    // Keeps the order in which the calls came, so a test can check which object was met first.
    std::vector<Heard> HeardBy(const std::string& listener, bool enter) const {
        std::vector<Heard> found;
        for (const Heard& h : journal)
            if (h.listener == listener && h.enter == enter) found.push_back(h);
        return found;
    }
    PhysicsWorld& World() { return test.Get().Physics().World(); }

    // Declared before the runtime and so destroyed after it: the vector outlives every behaviour
    // that could write to it.
    std::vector<Heard> journal;
    test::TestRuntime test;
    int loads = 0;
};

TEST_F(PhysicsBridgeTest, ABallFallsOntoTheFloorAndBothHearOfItOnce) {
    Load(json::array(
        {Ball("Ball", {0, 3}, {{"behaviours", Logged()}}), Floor({{"behaviours", Logged()}})}));
    // The ball's centre has 2 units to fall, from 3 to 1, which takes about 0.64 s. The rest of
    // the time lets it settle.
    test.Run(2.0);

    EXPECT_NEAR(Where("Ball").y, 1.0f, 0.05f);  // resting on the floor's top
    EXPECT_NEAR(Where("Ball").x, 0.0f, 1e-4f);
    const auto ball = HeardBy("Ball", true);
    // An assertion that ends the test, since the lines below index the first element.
    ASSERT_EQ(ball.size(), 1u);
    EXPECT_EQ(ball[0].other, "Floor");
    EXPECT_FALSE(ball[0].collision.trigger);
    ASSERT_FALSE(ball[0].collision.contacts.empty());
    for (const glm::vec2 p : ball[0].collision.contacts) {
        EXPECT_NEAR(p.y, 0.5f, 0.05f);
        EXPECT_NEAR(p.x, 0.0f, 0.05f);
    }
    // Seen from the ball: the floor is below and the ball moves into it.
    EXPECT_NEAR(ball[0].collision.normal.y, -1.0f, 1e-3f);
    EXPECT_LT(ball[0].collision.relativeVelocity.y, -5.0f);  // about sqrt(2 g 2.5) = 7
    // The velocity is that of the listener relative to the other object, and the normal points
    // from the listener to the other. Both point down for the ball, so their product is positive
    // when the two approach each other.
    EXPECT_GT(glm::dot(ball[0].collision.relativeVelocity, ball[0].collision.normal), 0.0f);

    const auto floor = HeardBy("Floor", true);
    ASSERT_EQ(floor.size(), 1u);
    EXPECT_EQ(floor[0].other, "Ball");
    // The floor's report is the same contact seen from the other side, with normal and velocity
    // turned round.
    EXPECT_NEAR(floor[0].collision.normal.y, 1.0f, 1e-3f);
    EXPECT_GT(floor[0].collision.relativeVelocity.y, 5.0f);
    // A ball at rest stays in contact, so no exit may be heard. A ball that bounced or jittered
    // apart would show up here.
    EXPECT_TRUE(HeardBy("Ball", false).empty());
    EXPECT_TRUE(HeardBy("Floor", false).empty());
}

struct GravityCase {
    const char* what;
    json body;
    json script;  // BodyScript fields, or null for none
    // Change in height after one second; negative is down, and the ball starts at y = 0 with no
    // floor under it.
    float expectedDrop;
};

TEST_F(PhysicsBridgeTest, GravityScaleFromTheSceneFileOrTheSetterDecidesTheFall) {
    // Over 1 s a body under full gravity falls about g / 2.
    const std::vector<GravityCase> cases = {
        {"default", json::object(), nullptr, -4.9f},
        {"scene file 2", {{"gravityScale", 2}}, nullptr, -9.8f},
        {"scene file -1", {{"gravityScale", -1}}, nullptr, 4.9f},
        {"setter -1", json::object(), {{"gravityScale", -1}}, 4.9f},
        {"setter 0", json::object(), {{"gravityScale", 0}}, 0.0f},
    };
    for (const auto& c : cases) {
        journal.clear();
        // The case's settings are merged into a full body here because Ball() would otherwise
        // replace its default body and lose the type.
        json body = {{"type", "dynamic"}};
        body.update(c.body);
        json extra = {{"body", body}};
        if (!c.script.is_null())
            extra["behaviours"] = {{{"type", "BodyScript"}, {"fields", c.script}}};
        Load(json::array({Ball("Ball", {0, 0}, extra)}));
        test.Run(1.0);
        // The tolerance grows with the distance, as stepping in time only approximates the exact
        // fall: about 0.25 for a drop of 4.9 and 0.39 for 9.8, but 0.1 where nothing should move.
        EXPECT_NEAR(Where("Ball").y, c.expectedDrop, 0.1f + 0.03f * std::abs(c.expectedDrop))
            << c.what;
    }
}

struct VelocityCase {
    const char* what;
    json bodyVelocity;    // the scene file's "velocity", or null
    json scriptVelocity;  // set by BodyScript in its start step, or null
    float expectedX;      // after 1 s, without gravity
};

TEST_F(PhysicsBridgeTest, VelocitiesSetBeforeTheFirstStepTakeEffect) {
    const std::vector<VelocityCase> cases = {
        {"scene file", {1, 0}, nullptr, 1.0f},
        {"start step", nullptr, {-2, 0, 0}, -2.0f},
        {"start step over the scene file", {1, 0}, {-2, 0, 0}, -2.0f},
    };
    for (const auto& c : cases) {
        json body = {{"type", "dynamic"}, {"gravityScale", 0}};
        if (!c.bodyVelocity.is_null()) body["velocity"] = c.bodyVelocity;
        json extra = {{"body", body}};
        if (!c.scriptVelocity.is_null())
            extra["behaviours"] = {
                {{"type", "BodyScript"}, {"fields", {{"velocity", c.scriptVelocity}}}}};
        Load(json::array({Ball("Walker", {0, 0}, extra)}));
        auto* rigidbody = Find("Walker")->Get<Rigidbody2D>();
        // Read with no Run in between, so the start step must already have taken effect when Load
        // returns.
        EXPECT_NEAR(rigidbody->Velocity().x, c.expectedX, 1e-5f) << c.what << " before a step";
        test.Run(1.0);
        EXPECT_NEAR(Where("Walker").x, c.expectedX, 0.05f) << c.what;

        // Turning back the way the baby queue does: the same speed the other way.
        rigidbody->SetVelocity({-rigidbody->Velocity().x, 0.0f});
        // A second at the opposite velocity undoes the first: from x = -2 at speed 2 the walker is
        // back at 0.
        test.Run(1.0);
        EXPECT_NEAR(Where("Walker").x, 0.0f, 0.05f) << c.what << " after turning back";
    }
}

TEST_F(PhysicsBridgeTest, ForcesActForOneStepAndSettingsMadeBeforeTheBodyExistApply) {
    // The egg shell's throw: made dynamic and pushed once, right after the scene starts.
    Load(json::array(
        {Ball("Piece", {0, 0}, {{"body", {{"type", "kinematic"}, {"gravityScale", 0}}}})}));
    // The scene makes the piece kinematic, so the change of type, made before the clock has run,
    // has to reach the body for the force to do anything.
    auto* rigidbody = Find("Piece")->Get<Rigidbody2D>();
    rigidbody->SetType(Rigidbody2D::Type::Dynamic);
    const float mass = World().Mass(test.Get().Physics().BodyOf(*Find("Piece")));
    // The mass is a divisor below. A positive one also shows that the change to dynamic arrived,
    // as Box2D gives kinematic bodies no mass.
    ASSERT_GT(mass, 0.0f);
    rigidbody->AddForce({100.0f, 0.0f});
    rigidbody->AddTorque(5.0f);
    // Half a second covers many fixed steps. A force applied again at each of them would give a
    // multiple of the expected velocity.
    test.Run(0.5);
    // One step of force: the velocity is force / mass * step, and stays so.
    const float expected = 100.0f / mass * static_cast<float>(Runtime::kFixedStep);
    EXPECT_NEAR(rigidbody->Velocity().x, expected, 1e-3f * expected);
    EXPECT_GT(rigidbody->AngularVelocity(), 0.0f);
    // Without gravity or further force the speed must hold, which shows that the push is not
    // repeated later either.
    test.Run(0.5);
    EXPECT_NEAR(rigidbody->Velocity().x, expected, 1e-3f * expected);
}

TEST_F(PhysicsBridgeTest, AKinematicBodyMovedByATweenPushesADynamicOne) {
    Load(json::array({
        {{"name", "Pusher"},
         {"position", {-3, 0, 0}},
         {"collider", {{"shape", "box"}, {"size", {1, 1}}}},
         {"body", {{"type", "kinematic"}}}},
        {{"name", "Crate"},
         {"position", {0, 0, 0}},
         {"collider", {{"shape", "box"}, {"size", {1, 1}}}},
         {"body", {{"type", "dynamic"}, {"gravityScale", 0}}}},
    }));
    // At constant speed the pusher covers 6 units in 2 s. Its right side starts at -2.5 and the
    // crate's left side is at -0.5, so they meet after about 0.67 s. It stops with its right side
    // at 3.5, which puts the crate's centre at 4 or beyond.
    TweenArgs args;
    args.time = 2.0f;
    args.ease = "linear";
    test.Get().Tweens().MoveTo(Find("Pusher"), {3, 0, 0}, args);
    // Half a second longer than the tween, so that the crate is seen sliding on after the pusher
    // has stopped.
    test.Run(2.5);
    EXPECT_NEAR(Where("Pusher").x, 3.0f, 1e-3f);
    EXPECT_NEAR(Where("Pusher").y, 0.0f, 1e-3f);
    // Pushed ahead of the pusher and still sliding away from it.
    EXPECT_GT(Where("Crate").x, 3.9f);
    EXPECT_GT(Find("Crate")->Get<Rigidbody2D>()->Velocity().x, 1.0f);
    // A kinematic body keeps whatever velocity it was last given, so the velocity that carried it
    // along the tween must be cleared when the tween ends.
    EXPECT_EQ(Find("Pusher")->Get<Rigidbody2D>()->Velocity(), glm::vec2(0.0f));
}

TEST_F(PhysicsBridgeTest, ADynamicBodyMovedByCodeJumpsThereAndFallsOn) {
    Load(json::array({Ball("Ball", {0, 0})}));
    // The body exists and is already falling when the position is set, so the jump has to win over
    // the simulated position.
    test.Run(0.5);
    Find("Ball")->SetPosition({5, 10, 2});
    test.Run(0.1);
    EXPECT_NEAR(Where("Ball").x, 5.0f, 1e-3f);
    EXPECT_LT(Where("Ball").y, 10.0f);
    // Even with the speed of half a second's fall, about 4.9, the ball drops only some 0.54 in the
    // next 0.1 s.
    EXPECT_GT(Where("Ball").y, 9.0f);
    EXPECT_FLOAT_EQ(Find("Ball")->Position().z, 2.0f);  // depth is the object's own
}

struct DestroyCase {
    const char* what;
    json ballFields;
    bool destroyFloorFirst;
    bool ballHears;
    std::optional<bool> floorHears;  // none: it depends on which of the two is told first
};

TEST_F(PhysicsBridgeTest, ADestroyedObjectsBodyIsGone) {
    const std::vector<DestroyCase> cases = {
        {"floor destroyed before the fall ends", json::object(), true, false, false},
        {"ball destroys itself on landing", {{"destroySelf", true}}, false, true, true},
        {"ball destroys the floor on landing", {{"destroyOther", true}}, false, true, std::nullopt},
    };
    for (const auto& c : cases) {
        journal.clear();
        Load(json::array({Ball("Ball", {0, 3}, {{"behaviours", Logged(c.ballFields)}}),
                          Floor({{"behaviours", Logged()}})}));
        // After 0.2 s the ball has fallen only about 0.2 units, so it is still in the air and both
        // bodies are there before anything is destroyed.
        test.Run(0.2);
        ASSERT_EQ(World().BodyCount(), 2u) << c.what;
        if (c.destroyFloorFirst) test.Get().Destroy(Find("Floor"));
        test.Run(2.0);
        EXPECT_EQ(HeardBy("Ball", true).size(), c.ballHears ? 1u : 0u) << c.what;
        // Holds in every case, including the one whose outcome depends on the order of the calls.
        EXPECT_LE(HeardBy("Floor", true).size(), 1u) << c.what;
        if (c.floorHears) {
            EXPECT_EQ(HeardBy("Floor", true).size(), *c.floorHears ? 1u : 0u) << c.what;
        }
        // Each case destroys exactly one of the two objects, whichever it is.
        EXPECT_EQ(World().BodyCount(), 1u) << c.what;
        if (c.destroyFloorFirst) {
            // Free fall for 2.2 s would take the ball to about -21, so the bound leaves plenty of
            // room while ruling out a ball still lying on the floor.
            EXPECT_LT(Where("Ball").y, -5.0f) << c.what;  // fell through
        }
        // A floor that outlives the ball hears it leave, from an object that is gone:
        // its handle reads as empty.
        if (c.floorHears.value_or(false)) {
            const auto left = HeardBy("Floor", false);
            ASSERT_EQ(left.size(), 1u) << c.what;
            EXPECT_EQ(left[0].other, "");
            // Tells a destroyed object's handle from one that never named anything: both read as
            // empty, but only the first still names an object.
            EXPECT_TRUE(left[0].collision.other.Names());
            EXPECT_TRUE(left[0].collision.contacts.empty());
        }
    }
}

struct OffCase {
    const char* what;
    json ball;
    json floor;
    // With nothing in the way the ball falls 4.9 * 4 = 19.6 units from 3, to about -16.6; a ball
    // that is not simulated stays at 3.
    float expectedY;  // the ball's height after 2 s
};

TEST_F(PhysicsBridgeTest, SwitchedOffObjectsDoNotCollide) {
    const std::vector<OffCase> cases = {
        {"floor switched off", json::object(), {{"active", false}}, -16.0f},
        {"floor's collider switched off",
         json::object(),
         {{"collider", {{"shape", "box"}, {"size", {10, 1}}, {"enabled", false}}}},
         -16.0f},
        {"ball not simulated",
         {{"body", {{"type", "dynamic"}, {"simulated", false}}}},
         json::object(),
         3.0f},
        {"ball switched off", {{"active", false}}, json::object(), 3.0f},
    };
    for (const auto& c : cases) {
        journal.clear();
        json ball = Ball("Ball", {0, 3}, {{"behaviours", Logged()}});
        // Replaces whole top-level values, so a case that changes one body setting restates the
        // type with it.
        ball.update(c.ball);
        Load(json::array({ball, Floor(c.floor)}));
        test.Run(2.0);
        // The ball is written first in the scene and so is the first root.
        auto object = test.Get().Roots().front();
        EXPECT_NEAR(object->Position().y, c.expectedY, 1.5f) << c.what;
        EXPECT_TRUE(journal.empty()) << c.what;
    }
}

TEST_F(PhysicsBridgeTest, ASwitchedOffBodyStopsAndGoesOnWhenSwitchedBackOn) {
    Load(json::array({Ball("Ball", {0, 3}, {{"behaviours", Logged()}}), Floor()}));
    // After 0.3 s the ball is near 2.56, well above its resting height of 1, so it is switched off
    // in mid-air and before any contact.
    test.Run(0.3);
    auto ball = Find("Ball");
    ball->SetActive(false);
    const float heldAt = ball->Position().y;
    test.Run(0.5);
    EXPECT_FLOAT_EQ(ball->Position().y, heldAt);
    ball->SetActive(true);
    test.Run(2.0);
    EXPECT_NEAR(ball->Position().y, 1.0f, 0.05f);
    // One landing, one call: going off and on again must not add a second report.
    EXPECT_EQ(HeardBy("Ball", true).size(), 1u);
}

TEST_F(PhysicsBridgeTest, ATriggerReportsTheBallPassingThrough) {
    Load(json::array({
        Ball("Ball", {0, 4}, {{"behaviours", Logged()}}),
        {{"name", "Zone"},
         {"position", {0, 2, 0}},
         {"collider", {{"shape", "box"}, {"size", {4, 0.5}}, {"trigger", true}}},
         {"behaviours", Logged()}},
        Floor(),
    }));
    // The zone spans y from 1.75 to 2.25. With its radius of 0.5 the ball enters when its centre
    // is at 2.75 and has left at 1.25, before it comes to rest at 1, so the exit is heard even
    // though the ball stops just below.
    test.Run(2.0);
    EXPECT_NEAR(Where("Ball").y, 1.0f, 0.05f);  // the zone held nothing up
    const auto entered = HeardBy("Zone", true);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_TRUE(entered[0].collision.trigger);
    EXPECT_TRUE(entered[0].collision.contacts.empty());
    EXPECT_EQ(HeardBy("Zone", false).size(), 1u);
    // The ball hears the zone come and go, then lands.
    const auto ball = HeardBy("Ball", true);
    // The order matters for the indexes below: the zone is met on the way down, the floor last.
    ASSERT_EQ(ball.size(), 2u);
    EXPECT_EQ(ball[0].other, "Zone");
    EXPECT_TRUE(ball[0].collision.trigger);
    EXPECT_EQ(ball[1].other, "Floor");
    EXPECT_FALSE(ball[1].collision.trigger);
}

TEST_F(PhysicsBridgeTest, CollidersOfChildrenMoveWithTheirParentsBody) {
    Load(json::array({
        {{"name", "Cart"},
         {"position", {0, 3, 0}},
         {"scale", {2, 2, 1}},
         {"body", {{"type", "dynamic"}, {"fixedRotation", true}}},
         {"children", json::array({{{"name", "Wheel"},
                                    {"position", {0, -0.5, 0}},
                                    {"collider", {{"shape", "circle"}, {"radius", 0.25}}}}})}},
        Floor(),
    }));
    // The body has fixed rotation, since a cart balanced on a single round wheel could tip over
    // and the heights below would no longer hold.
    test.Run(2.0);
    EXPECT_EQ(World().BodyCount(), 2u);  // the wheel has no body of its own
    // The wheel's centre sits 1 unit below the cart and its radius is 0.5 at this scale.
    EXPECT_NEAR(Where("Cart").y, 2.0f, 0.05f);
    EXPECT_NEAR(Where("Wheel").y, 1.0f, 0.05f);
}

TEST_F(PhysicsBridgeTest, PointAndRayTestsFindObjects) {
    Load(json::array({
        {{"name", "Left"},
         {"position", {-2, 0, 0}},
         {"collider", {{"shape", "box"}, {"size", {1, 1}}}}},
        Ball("Right", {2, 0}, {{"body", {{"type", "kinematic"}}}}),
        {{"name", "Off"},
         {"position", {0, 3, 0}},
         {"collider", {{"shape", "box"}, {"size", {1, 1}}, {"enabled", false}}}},
    }));
    auto& physics = test.Get().Physics();
    // Before any step: the bodies are made for the test.
    auto at = physics.OverlapPoint({2.1f, 0.2f});
    // The point lies about 0.22 from the centre of "Right", inside its radius of 0.5.
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0]->Name(), "Right");
    EXPECT_TRUE(physics.OverlapPoint({0.0f, 0.0f}).empty());
    EXPECT_TRUE(physics.OverlapPoint({0.0f, 3.0f}).empty());  // switched-off collider

    PhysicsBridge::RayHit hit;
    ASSERT_TRUE(physics.Raycast({-5, 0}, {1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.object->Name(), "Left");
    // The near side of "Left" is half its width before its centre: -2 - 0.5 = -2.5, which is 2.5
    // from the ray's start at -5.
    EXPECT_NEAR(hit.point.x, -2.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // Starting between the two objects, the ray must ignore "Left" behind it and meet the circle
    // at 2 - 0.5 = 1.5.
    ASSERT_TRUE(physics.Raycast({0, 0}, {1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.object->Name(), "Right");
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
    ASSERT_TRUE(physics.Raycast({2, 0.1f}, {0, 0}, 0.0f, hit));  // a tap: the point alone
    EXPECT_EQ(hit.object->Name(), "Right");
    // Straight up from the origin nothing is in the way: "Left" ends at x = -1.5 and "Right"
    // begins at 1.5.
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}, 2.0f, hit));

    // Moved and destroyed objects are found where they are now, or not at all.
    Find("Right")->SetPosition({2, 5, 0});
    // No step runs after the move, so the query itself has to bring the body to its new place.
    EXPECT_EQ(physics.OverlapPoint({2.0f, 5.0f}).size(), 1u);
    test.Get().Destroy(Find("Left"));
    EXPECT_FALSE(physics.Raycast({-5, 0}, {1, 0}, 5.0f, hit));
    test.Run(0.1);
    // "Right" and "Off" remain: a switched-off collider does not answer queries, but its object
    // still counts as a body.
    EXPECT_EQ(World().BodyCount(), 2u);
}

// ---- colliders from pictures --------------------------------------------------

// An opaque ellipse off the centre of a 60 x 40 picture, with soft see-through edges.
void WriteBlob(const std::filesystem::path& file) {
    std::vector<std::uint32_t> pixels(60 * 40);
    for (int y = 0; y < 40; ++y) {
        // Each pixel is one 32-bit element; writing it through bytes fixes the order red, green,
        // blue, alpha in memory on any machine.
        auto* row = reinterpret_cast<std::uint8_t*>(pixels.data() + y * 60);
        for (int x = 0; x < 60; ++x) {
            // Pixel centres are measured against an ellipse centred at (34, 18) with half-widths
            // 22 and 14. Being off the picture's centre, it shows up a collider that ignores the
            // offset.
            const float u = (static_cast<float>(x) + 0.5f - 34.0f) / 22.0f;
            const float v = (static_cast<float>(y) + 0.5f - 18.0f) / 14.0f;
            const float d = u * u + v * v;
            // The ring just outside the ellipse gets alpha 10, which is visible in the file but
            // below the threshold of 25 in CornersOf, so a collider that includes it comes out too
            // large.
            const std::uint8_t alpha = d <= 1.0f ? 255 : d <= 1.2f ? 10 : 0;
            std::uint8_t* px = row + 4 * x;
            px[0] = 200, px[1] = 120, px[2] = 40, px[3] = alpha;
        }
    }
    ASSERT_TRUE(test::WritePng(file, 60, 40, pixels));
}

struct OpaqueCorners {
    std::vector<glm::vec2> corners;  // of every opaque pixel, in local units
    // Start beyond any real corner and the wrong way round, so the first opaque pixel sets both.
    glm::vec2 low{1e9f}, high{-1e9f};
};

// Works out the expected outline directly from the pixels, independently of the code that makes
// the colliders.
OpaqueCorners CornersOf(const Picture& picture) {
    OpaqueCorners out;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (picture.AlphaAt(x, y) <= 25) continue;
            // A pixel covers a square, so all four of its corners must be covered, not just its
            // centre.
            for (const int dx : {0, 1})
                for (const int dy : {0, 1}) {
                    // The picture's middle (30, 20) becomes the origin, 100 pixels make one unit,
                    // and y is turned round because picture rows run downwards. The corner (34,
                    // 18) becomes (0.04, 0.02).
                    const glm::vec2 p{(static_cast<float>(x + dx) - 30.0f) / 100.0f,
                                      (20.0f - static_cast<float>(y + dy)) / 100.0f};
                    out.corners.push_back(p);
                    out.low = glm::min(out.low, p);
                    out.high = glm::max(out.high, p);
                }
        }
    return out;
}

TEST_F(PhysicsBridgeTest, CollidersFromAPictureCoverItsOpaquePixels) {
    // The picture must be on disk before the scene that names it is loaded.
    WriteBlob(test.AssetDir() / "pictures" / "shapes" / "blob.png");
    json objects = json::array();
    for (const char* shape : {"polygon", "circle", "box"}) {
        objects.push_back({{"name", std::string("Blob-") + shape},
                           {"sprite", {{"picture", "shapes/blob"}}},
                           {"collider", {{"shape", shape}, {"fromPicture", true}}}});
    }
    Load(objects);
    const Picture& picture = *Find("Blob-polygon")->Get<SpriteRenderer>()->sprite;
    const OpaqueCorners opaque = CornersOf(picture);
    ASSERT_FALSE(opaque.corners.empty());
    const glm::vec2 centre = 0.5f * (opaque.low + opaque.high);
    // The opaque pixels span columns 12 to 55 and rows 4 to 31, which gives a size of 0.44 by 0.28
    // around (0.04, 0.02). An ellipse fills about 0.79 of its bounding box, so the area limit of
    // 0.95 below leaves room for a polygon drawn around it.
    const glm::vec2 size = opaque.high - opaque.low;

    const auto& polygon = *Find("Blob-polygon")->Get<Collider2D>();
    EXPECT_GE(polygon.points.size(), 3u);
    // Box2D takes at most 8 corners in a polygon by default.
    EXPECT_LE(polygon.points.size(), 8u);
    // The points already carry the ellipse's position, unlike the circle and the box, which put it
    // in their offset.
    EXPECT_EQ(polygon.offset, glm::vec2(0.0f));
    for (const glm::vec2 p : opaque.corners) EXPECT_TRUE(ConvexContains(polygon.points, p, 1e-4f));
    // Covering, but not much more than the ellipse: well under its bounding box.
    EXPECT_LT(PolygonArea(polygon.points), 0.95f * size.x * size.y);

    const auto& circle = *Find("Blob-circle")->Get<Collider2D>();
    // Half the longer side, here 0.22.
    EXPECT_NEAR(circle.radius, 0.5f * std::max(size.x, size.y), 1e-5f);
    EXPECT_NEAR(circle.offset.x, centre.x, 1e-5f);
    EXPECT_NEAR(circle.offset.y, centre.y, 1e-5f);

    const auto& box = *Find("Blob-box")->Get<Collider2D>();
    EXPECT_NEAR(box.size.x, size.x, 1e-5f);
    EXPECT_NEAR(box.size.y, size.y, 1e-5f);
    EXPECT_NEAR(box.offset.x, centre.x, 1e-5f);
    EXPECT_NEAR(box.offset.y, centre.y, 1e-5f);

    // The world holds the same outline: points on the opaque part are found,
    // the picture's see-through corner is not.
    auto& physics = test.Get().Physics();
    for (const glm::vec2 p :
         {centre, centre + glm::vec2(0.2f, 0.0f), centre - glm::vec2(0.0f, 0.1f)}) {
        // All three blobs lie at the origin and overlap, so the polygon is looked for among the
        // results instead of being expected alone.
        auto found = physics.OverlapPoint(p);
        EXPECT_NE(std::find(found.begin(), found.end(), Find("Blob-polygon")), found.end());
    }
    // The point is 0.01 inside the picture's corner at (-0.3, -0.2), where the pixels have alpha
    // 0. Only the polygon is asked about.
    auto corner = physics.OverlapPoint({-0.29f, -0.19f});
    EXPECT_EQ(std::find(corner.begin(), corner.end(), Find("Blob-polygon")), corner.end());
}

}  // namespace
}  // namespace ff
