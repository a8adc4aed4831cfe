// The character motions, run in the headless runtime: jumps and pulses that give
// back the object's scale and place when stopped, the sway, the single hop, the
// fixed-scale pulse, and the walk's bob and lean.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TestGame.h"
#include "behaviours/Animations.h"
#include "behaviours/BabyAnimation.h"
#include "behaviours/BehaviourTypes.h"
#include "behaviours/SquashJump.h"
#include "behaviours/Walk.h"
#include "behaviours/ZoomInOut.h"
#include "platform/scene/PhysicsParts.h"

namespace ff {
namespace {

using nlohmann::json;

// One frame at 60 frames a second. Running for exactly this long moves the runtime by a single
// step, which the tests use to see what the very next step does.
constexpr double kFrame = 1.0 / 60.0;

class MotionTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterMotionBehaviours(test.registry); }

    // Loads a scene holding one object "Thing" with the behaviours and returns it.
    ObjectRef LoadThing(json behaviours, json extra = json::object()) {
        // The update below merges only at the top level: a key in extra replaces the whole key of
        // the same name, so passing "behaviours" there would drop the ones given as the first
        // argument.
        json thing = {{"name", "Thing"}, {"behaviours", behaviours}};
        thing.update(extra);
        // A fresh name for each scene: the runtime keeps the files it has read.
        const std::string scene = "motions" + std::to_string(sceneCount++);
        test.WriteScene(scene, json::array({thing}));
        // EXPECT is used because ASSERT needs a function that returns nothing. After a failed load
        // the function still goes on and returns whatever Find gives.
        EXPECT_TRUE(test.Get().LoadSceneNow(scene));
        test.Run(kFrame);  // the start step
        return test.Get().Find("Thing");
    }
    ObjectRef LoadWith(const std::string& type, json extra = json::object()) {
        return LoadThing(json::array({{{"type", type}}}), extra);
    }
    // Steps the runtime one frame at a time and calls look after each. The 1e-9 taken off the end
    // keeps rounding in the summed clock from adding an extra frame, so 0.6 s gives 36 looks. A
    // return inside look ends only that look, not the loop.
    void EachFrame(double seconds, const std::function<void()>& look) {
        double end = test.Get().Time() + seconds - 1e-9;
        while (test.Get().Time() < end) {
            test.Get().Frame(kFrame);
            look();
        }
    }
    double Now() { return test.Get().Time(); }
    int Tweens(const ObjectRef& object, TweenKind kind) {
        return test.Get().Tweens().Count(*object, kind);
    }

    test::TestGameRuntime test;
    int sceneCount = 0;
};

// The same place and size appear here as scene data and below as vectors for the comparisons.
// Change them together, or the exact checks fail.
const json kPlaced = {{"position", {1.0, 2.0, 0.0}}, {"scale", {1.2, 0.8, 1.0}}};
const glm::vec3 kPlace{1.0f, 2.0f, 0.0f};
const glm::vec3 kSize{1.2f, 0.8f, 1.0f};

// The ways callers start and stop a jump.
struct JumpCase {
    const char* how;
    const char* type;
    std::function<void(SceneObject&)> start;
    // Must equal the time that start passes to StopAfterTime, since the limits on the moment of
    // stopping are worked out from it.
    double stopAfter;
};

TEST_F(MotionTest, AStoppedJumpTakesBackItsScaleAtOnceAndItsPlaceIn0_3Seconds) {
    const std::vector<JumpCase> cases = {
        {"Animations, StopAfterTime(1.5)", "Animations",
         [](SceneObject& o) {
             o.Get<Animations>()->StartJumpAnimation();
             o.Get<Animations>()->StopAfterTime(1.5f);
         },
         1.5},
        {"Animations, StopAfterTime(1.2)", "Animations",
         [](SceneObject& o) {
             o.Get<Animations>()->StartJumpAnimation();
             o.Get<Animations>()->StopAfterTime(1.2f);
         },
         1.2},
        {"babyAnimation, StopAfterTime(1.5)", "babyAnimation",
         [](SceneObject& o) {
             o.Get<babyAnimation>()->StartAnimation();
             o.Get<babyAnimation>()->StopAfterTime(1.5f);
         },
         1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto thing = LoadWith(c.type, kPlaced);
        const double start = Now();
        c.start(*thing);
        // The first step already moves it: the jump runs on the game clock itself.
        JumpPose first = JumpPose::At(Now(), kPlace, kSize);
        // Exact equality holds only because the expected pose is computed from the same clock
        // value, place and size as the jump itself. A jump that timed itself from its own start
        // would miss it.
        EXPECT_EQ(thing->Position(), first.position);
        EXPECT_EQ(thing->LocalScale(), first.scale);

        double restored = -1.0;
        // The window is long enough to catch the stop, at most 0.1 s and a frame late, yet ends
        // before the 0.3 s way back can. For 1.5 s, the stop comes by 1.617 s, the window closes
        // at 1.7 s and the way back ends no earlier than 1.8 s.
        EachFrame(c.stopAfter + 0.2, [&] {
            if (restored > 0.0) return;
            // The first frame with exactly the starting scale is taken as the stop. Should the
            // jump itself pass through that scale early, the lower limit on restored below would
            // report it.
            if (thing->LocalScale() == kSize) {
                restored = Now();
                EXPECT_EQ(Tweens(thing, TweenKind::Move), 1);
                return;
            }
            // While jumping, the object moves only up or down, by at most 0.3. With the size used
            // here its width stays at 0.9 or more (1.2 - 0.3) and its height at 1.0 or less (0.8 +
            // 0.2).
            EXPECT_LE(std::abs(thing->Position().y - kPlace.y), 0.3f + 1e-5f);
            EXPECT_EQ(thing->Position().x, kPlace.x);
            EXPECT_GE(thing->LocalScale().x, kSize.x - 0.3f - 1e-5f);
            EXPECT_LE(thing->LocalScale().y, kSize.y + 0.2f + 1e-5f);
        });
        ASSERT_GT(restored, 0.0);
        EXPECT_GE(restored - start, c.stopAfter - 1e-9);
        EXPECT_LE(restored - start, c.stopAfter + 0.1 + kFrame + 1e-9);  // its next step
        EXPECT_NE(thing->Position(), kPlace);                            // still on its way back

        // For 1.5 s this brings the clock to 2.0 s after the start, past the latest possible
        // arrival at 1.617 + 0.3 = 1.917 s. By then the routine must be gone as well, or it could
        // move the object again later.
        test.Run(0.3);
        EXPECT_EQ(thing->Position(), kPlace);
        EXPECT_EQ(thing->LocalScale(), kSize);
        EXPECT_EQ(test.Get().RoutineCount(*thing->Get<Behaviour>()), 0);
    }
}

TEST_F(MotionTest, StopAnimateBeforeAnyStartLeavesTheObjectUntouched) {
    for (const char* type : {"Animations", "babyAnimation"}) {
        SCOPED_TRACE(type);
        auto thing = LoadWith(
            type, {{"position", {1.0, 2.0, 0.0}}, {"scale", {1.2, 0.8, 1.0}}, {"rotation", 12.0}});
        // The scene gives the object a turn of 12 degrees so that a stop which reset the rotation
        // without any start before it would show.
        const glm::quat turned = thing->Rotation();
        // Only one of the two behaviours is on the object in each pass, so just one of these lines
        // acts.
        if (auto* animations = thing->Get<Animations>()) animations->StopAnimate();
        if (auto* baby = thing->Get<babyAnimation>()) baby->StopAnimate();
        test.Run(2.0);
        EXPECT_EQ(thing->Position(), kPlace);
        EXPECT_EQ(thing->LocalScale(), kSize);
        EXPECT_EQ(thing->Rotation(), turned);
        EXPECT_EQ(test.Get().Tweens().Count(*thing), 0);
    }
}

TEST_F(MotionTest, ClearingTheBabysHaltAloneStartsNothing) {
    auto thing = LoadWith("babyAnimation", kPlaced);
    // The flag alone isn't a start: a jump needs its start call, so a whole second later nothing
    // has moved.
    thing->Get<babyAnimation>()->halt = false;
    test.Run(1.0);
    EXPECT_EQ(thing->Position(), kPlace);
    EXPECT_EQ(thing->LocalScale(), kSize);
}

TEST_F(MotionTest, ThePulseTurnsEveryHalfSecondBeforeEitherTweenEndsAndSettlesWhenStopped) {
    auto thing = LoadWith("Animations", {{"scale", {2.0, 2.0, 2.0}}});
    auto& animations = *thing->Get<Animations>();
    animations.StartZoomInZoomOut();
    animations.StopAfterTime(2.2f);
    const double start = Now();

    float previous = 2.0f, highest = 0.0f;
    std::vector<int> directions;  // +1 growing, -1 shrinking, per half second
    EachFrame(2.4, [&] {
        const float now = thing->LocalScale().x;
        highest = std::max(highest, now);
        // Gives the number of the half second the frame falls in. The 1e-9 keeps a frame right on
        // the border in the half that ends there: 0.5 s still gives 0, the next frame gives 1.
        // Each half records only its first frame with a change.
        const auto half = static_cast<size_t>((Now() - start - 1e-9) / 0.5);
        if (half >= directions.size() && now != previous)
            directions.push_back(now > previous ? 1 : -1);
        previous = now;
    });
    // The 2.4 s watched touch five halves. The fifth still grows although the halt falls at 2.2 s,
    // because the pulse looks at the flag only when it next turns, at 2.5 s.
    EXPECT_EQ(directions, (std::vector<int>{1, -1, 1, -1, 1}));
    EXPECT_LT(highest, 2.0f * 1.75f);  // the growth is cut short every time
    EXPECT_GT(highest, 3.0f);

    // Halted at 2.2 s, it shrinks back on its next step at 2.5 s, over 0.3 s.
    test.Run(start + 2.5 + 0.3 + kFrame - Now());
    EXPECT_EQ(thing->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(Tweens(thing, TweenKind::Scale), 0);
    EXPECT_EQ(test.Get().RoutineCount(animations), 0);
}

// The sway's angle by the formula: a component-wise blend of +-20 degrees about
// the view axis, normalised, is a turn of 2 atan((1 - 2t) tan 10 degrees).
float SwayDegrees(double now) {
    // t runs from 0 to 1 with the sine. At t = 0 the angle is 2 atan(tan 10) = 20 degrees, at 0.5
    // it is 0, and at 1 it is -20.
    const double t = (std::sin(now * 4.5) + 1.0) / 2.0;
    return static_cast<float>(
        glm::degrees(2.0 * std::atan((1.0 - 2.0 * t) * std::tan(glm::radians(10.0)))));
}

TEST_F(MotionTest, TheSwayFollowsTheGameClockAndEndsUprightOnlyWhenWaveAloneIsCleared) {
    auto thing = LoadWith("Animations");
    auto& animations = *thing->Get<Animations>();
    animations.StartWaveAnimation();
    float widest = 0.0f;
    EachFrame(2.0, [&] {
        // The expected angle depends on the runtime's clock, not on the time since the start call,
        // so the sway may begin at any angle.
        EXPECT_NEAR(thing->RotationDegrees(), SwayDegrees(Now()), 1e-3);
        widest = std::max(widest, std::abs(thing->RotationDegrees()));
    });
    // One full sway takes 2 pi / 4.5 = 1.4 s, so the 2.0 s watched are sure to include both ends
    // near 20 degrees.
    EXPECT_GT(widest, 19.5f);

    animations.wave = false;  // the public flag alone
    test.Run(kFrame);
    EXPECT_FLOAT_EQ(thing->RotationDegrees(), 0.0f);
    // The sway sets halt itself as it ends, although the test cleared only wave. The routine is
    // counted one frame later, when it has finished.
    EXPECT_TRUE(animations.halt);
    test.Run(kFrame);
    EXPECT_EQ(test.Get().RoutineCount(animations), 0);

    // StopAnimate sets both flags: the sway ends where it is.
    animations.StartWaveAnimation();
    test.Run(0.3);
    animations.StopAnimate();
    test.Run(kFrame);
    const float left = thing->RotationDegrees();
    // The angle must be clearly off upright here, otherwise the next check couldn't tell staying
    // in place from being turned back to zero.
    EXPECT_GT(std::abs(left), 1.0f);
    test.Run(1.0);
    EXPECT_FLOAT_EQ(thing->RotationDegrees(), left);
    EXPECT_EQ(test.Get().RoutineCount(animations), 0);
}

TEST_F(MotionTest, ASingleHopTurnsBackAfter0_15SecondsAndLandsWhereItWas) {
    for (bool halted : {true, false}) {
        SCOPED_TRACE(halted ? "halted" : "running");
        auto thing = LoadWith("Animations", {{"position", {0.5, -1.0, 0.0}}});
        auto& animations = *thing->Get<Animations>();
        animations.halt = halted;  // a hop ignores the flags
        animations.OneJump();
        // Read after OneJump but before any frame, so this is the resting place that the hop has
        // to come back to exactly.
        const glm::vec3 place = thing->Position();
        float highest = place.y;
        EachFrame(0.6, [&] { highest = std::max(highest, thing->Position().y); });
        EXPECT_GT(highest, place.y + 0.9f);
        // The hop aims one unit up but is turned round shortly before it gets there, so its top
        // lies between 0.9 and 1.0 above the resting place.
        EXPECT_LT(highest, place.y + 1.0f);  // turned back before it arrived
        EXPECT_EQ(thing->Position(), place);
        EXPECT_EQ(Tweens(thing, TweenKind::Move), 0);
        EXPECT_EQ(animations.halt, halted);
    }
}

struct PulseCase {
    float sceneScale;
    float stopTime;
};

TEST_F(MotionTest, ZoomInOutPulsesBetweenItsFixedScalesWhateverTheSceneSaysAndEndsAt1_66) {
    for (const PulseCase c :
         {PulseCase{1.0f, 4.0f}, PulseCase{1.66f, 4.0f}, PulseCase{3.0f, 2.5f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.sceneScale << " stopTime " << c.stopTime);
        // The field is left out for 4.0, so those cases check the behaviour's own default, while
        // 2.5 checks that a value from the scene replaces it.
        json fields = c.stopTime == 4.0f ? json::object() : json{{"stopTime", c.stopTime}};
        auto thing = LoadThing(json::array({{{"type", "ZoomInOut"}, {"fields", fields}}}),
                               {{"scale", {c.sceneScale, c.sceneScale, c.sceneScale}}});
        EXPECT_FLOAT_EQ(thing->Get<ZoomInOut>()->stopTime, c.stopTime);
        // LoadThing has already run one frame, so the pulse is one frame old at this point.
        const double start = Now() - kFrame;  // it started on the first frame
        // The scene scales 1.0 and 3.0 lie outside the pulse's range of 1.66 to 2.2. The first
        // second gives the object time to come into it before the extremes are recorded.
        test.Run(1.0);
        float lowest = 10.0f, highest = 0.0f;
        EachFrame(start + c.stopTime - Now(), [&] {
            const glm::vec3 s = thing->LocalScale();
            EXPECT_EQ(s.x, s.y);
            lowest = std::min(lowest, s.x);
            highest = std::max(highest, s.x);
        });
        EXPECT_GE(lowest, 1.66f - 1e-5f);
        EXPECT_LE(highest, 2.2f + 1e-5f);
        // These two limits make sure the object really pulses. A scale that stood still anywhere
        // in the range would pass the outer limits but fail one of these.
        EXPECT_GT(highest, 2.0f);
        EXPECT_LT(lowest, 1.85f);

        test.Run(0.7 + 2 * kFrame);
        EXPECT_EQ(thing->LocalScale(), glm::vec3(1.66f));
        test.Run(1.0);
        EXPECT_EQ(thing->LocalScale(), glm::vec3(1.66f));  // the pulse is over
        EXPECT_EQ(Tweens(thing, TweenKind::Scale), 0);
    }
}

TEST_F(MotionTest, AWalkingObjectDriftsBobsAndLeansEveryFrame) {
    auto thing = LoadWith("WalkAnimation", {{"position", {-3.0, 1.0, 0.0}}});
    int leftLeans = 0, rightLeans = 0, between = 0;
    glm::vec3 last = thing->Position();
    EachFrame(2.5, [&] {
        const double now = Now();
        const glm::vec3 p = thing->Position();
        EXPECT_NEAR(p.x - last.x, 0.05f, 1e-5);
        // The bob is a change per frame, not a height: 2.0 * 0.1 * 0.3 = 0.06, so a frame moves
        // the object by at most 0.06 up or down, following the sine of the clock.
        EXPECT_NEAR(p.y - last.y, 2.0 * 0.1 * std::sin(now * 5.6) * 0.3, 1e-5);
        last = p;
        const double c = std::cos(5.6 * now);
        const float degrees = thing->RotationDegrees();
        // The lean is held at 15 degrees while the cosine is zero or less and at -15 from 0.5
        // upwards. It swings from one to the other only in the narrow band between, where the test
        // asks just for a smaller angle.
        if (c <= 0.0) {
            EXPECT_NEAR(degrees, 15.0f, 1e-3);
            ++leftLeans;
        } else if (c >= 0.5) {
            EXPECT_NEAR(degrees, -15.0f, 1e-3);
            ++rightLeans;
        } else {
            EXPECT_LT(std::abs(degrees), 15.0f);
            ++between;
        }
    });
    // One round of the cosine takes 2 pi / 5.6 = 1.12 s, so 2.5 s go through every branch. The
    // counters keep a branch that was never reached from passing unnoticed.
    EXPECT_GT(leftLeans, 0);
    EXPECT_GT(rightLeans, 0);
    EXPECT_GT(between, 0);
}

// A walker on a 2D body; gravity 0 keeps it level unless a case says otherwise.
json Walker(float gravityScale) {
    return {{"position", {0.0, 0.0, 0.0}},
            {"collider", {{"shape", "circle"}, {"radius", 0.5}}},
            {"body", {{"gravityScale", gravityScale}}}};
}

TEST_F(MotionTest, AWalkerSetsOffLeftAtTwoUnitsASecondAndTurnsBackOnRequest) {
    auto thing = LoadWith("Walk", Walker(0.0f));
    auto& body = *thing->Get<Rigidbody2D>();
    // LoadThing has run the start step, and that alone must have set the body moving.
    EXPECT_EQ(body.Velocity(), glm::vec2(-2.0f, 0.0f));
    const float startX = thing->Position().x;
    test.Run(1.0);
    EXPECT_NEAR(thing->Position().x - startX, -2.0f, 0.05f);

    thing->Get<Walk>()->ToggleVelocity();
    // No frame is run after the toggle, so the body's velocity has to change within the call.
    EXPECT_EQ(body.Velocity(), glm::vec2(2.0f, 0.0f));
    const float turnedX = thing->Position().x;
    test.Run(1.0);
    EXPECT_NEAR(thing->Position().x - turnedX, 2.0f, 0.05f);
}

struct ToggleCase {
    glm::vec2 before;
    glm::vec2 after;
};

TEST_F(MotionTest, ToggleVelocityReversesTheHorizontalSpeedAndDropsTheVertical) {
    for (const ToggleCase c :
         {ToggleCase{{-2.0f, 0.0f}, {2.0f, 0.0f}}, ToggleCase{{3.0f, -4.0f}, {-3.0f, 0.0f}},
          ToggleCase{{0.0f, 5.0f}, {0.0f, 0.0f}}}) {
        SCOPED_TRACE(testing::Message() << c.before.x << ", " << c.before.y);
        auto thing = LoadWith("Walk", Walker(0.0f));
        auto& body = *thing->Get<Rigidbody2D>();
        // Replaces the velocity that the walker got at its start, so each case begins from its own
        // speed.
        body.SetVelocity(c.before);
        thing->Get<Walk>()->ToggleVelocity();
        // Compared with ==, for which 0 and -0 are equal, so the case without horizontal speed
        // passes even if its sign was flipped.
        EXPECT_EQ(body.Velocity().x, c.after.x);
        EXPECT_EQ(body.Velocity().y, c.after.y);
    }
}

TEST_F(MotionTest, ToggleVelocityOnAFallingWalkerStopsItsFall) {
    auto thing = LoadWith("Walk", Walker(1.0f));
    auto& body = *thing->Get<Rigidbody2D>();
    test.Run(0.5);
    // Makes sure there is a fall to stop. Without it the zero vertical speed after the toggle
    // would prove nothing.
    ASSERT_LT(body.Velocity().y, -3.0f);  // falling
    EXPECT_NEAR(body.Velocity().x, -2.0f, 1e-4);
    thing->Get<Walk>()->ToggleVelocity();
    EXPECT_EQ(body.Velocity().y, 0.0f);
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-4);
}

}  // namespace
}  // namespace ff
