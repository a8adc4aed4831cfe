// The tweening facility: the replacement rule, delays and start values, from-tweens,
// turns, loops, shakes, value callbacks, stopping, counting and destroyed objects.
// The tween system under test is driven directly with game times.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/core/Random.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"

namespace ff {
namespace {

// Records the values a value tween hands to its operation "SetLevel" and runs
// an optional reaction after each one.
class LevelRecorder final : public Behaviour {
  public:
    // ValueTo finds the operation by this name. The value is stored before the reaction runs, so a
    // reaction that stops or starts tweens cannot lose it.
    LevelRecorder() {
        DefineOperation("SetLevel", std::function<void(float)>([this](float v) {
                            values.push_back(v);
                            if (react) react(v);
                        }));
    }
    static constexpr const char* kTypeName = "LevelRecorder";
    const char* TypeName() const override { return kTypeName; }

    std::vector<float> values;
    std::function<void(float)> react;
};

// With a linear ease the expected values are plain shares of the time: half the time is half the
// way.
TweenArgs Linear(float time, float delay = 0.0f) {
    TweenArgs args;
    args.time = time;
    args.delay = delay;
    args.ease = "linear";
    return args;
}

TweenArgs Looping(float time, LoopType loop) {
    TweenArgs args = Linear(time);
    args.loop = loop;
    return args;
}

class TweenTest : public ::testing::Test {
  protected:
    // Objects come from the host runtime, but the tweens on them run in the fixture's own system,
    // so they move only when a test calls Update.
    ObjectRef Make(const std::string& name, SceneObject* parent = nullptr) {
        return host.Get().CreateObject(name, parent);
    }
    float Degrees(const ObjectRef& object) const { return object->RotationDegrees(); }

    test::TestRuntime host;
    Random random{7};
    // Update takes the game time reached, not the length of a step: Update(0.5) followed by
    // Update(1.0) moves half a second on. A tween starts at the time last given to Update or
    // SetClock.
    TweenSystem tweens{random};
};

TEST_F(TweenTest, ANewMoveReplacesTheRunningMoveAndLeavesTheScaleAlone) {
    auto object = Make("ball");
    tweens.MoveTo(object, {4, 0, 0}, Linear(1));
    tweens.ScaleTo(object, {3, 3, 3}, Linear(2));
    // A quarter of the two-second scaling from 1 to 3 has passed, giving 1.5, while the move is
    // halfway to 4.
    tweens.Update(0.5);
    EXPECT_FLOAT_EQ(object->Position().x, 2.0f);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1.5f);

    // The new move starts from where the old one had got to.
    tweens.MoveTo(object, {2, 4, 0}, Linear(1));
    EXPECT_EQ(tweens.Count(*object), 2);
    EXPECT_EQ(tweens.Count(*object, TweenKind::Move), 1);
    // The second move runs from 0.5 to 1.5 and starts at (2, 0, 0), so at 1.0 it is halfway to (2,
    // 4, 0). The scaling has kept its own start at 0 and is now halfway as well.
    tweens.Update(1.0);
    EXPECT_FLOAT_EQ(object->Position().x, 2.0f);
    EXPECT_FLOAT_EQ(object->Position().y, 2.0f);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 2.0f);
    tweens.Update(1.5);
    // Finished tweens are compared exactly, unlike the ones under way: the last step has to set
    // the target itself and not a rounded value close to it.
    EXPECT_EQ(object->Position(), glm::vec3(2, 4, 0));
    EXPECT_EQ(tweens.Count(*object), 1);
    tweens.Update(2.0);
    EXPECT_EQ(object->LocalScale(), glm::vec3(3, 3, 3));
    EXPECT_EQ(tweens.Count(*object), 0);
}

TEST_F(TweenTest, AnIdenticalTweenIsDroppedAndTheRunningOneGoesOn) {
    auto object = Make("ball");
    tweens.MoveTo(object, {1, 0, 0}, Linear(1));
    tweens.Update(0.5);
    // Same object, kind, target and arguments as the running tween, so this request changes
    // nothing.
    tweens.MoveTo(object, {1, 0, 0}, Linear(1));
    EXPECT_EQ(tweens.Count(*object), 1);
    // The first tween began at 0 and so stands at 0.75. One begun at 0.5 from x = 0.5 would have
    // covered a quarter of the remaining half: 0.5 + 0.125.
    tweens.Update(0.75);
    // A restarted tween would stand at 0.625 here.
    EXPECT_FLOAT_EQ(object->Position().x, 0.75f);
    tweens.Update(1.0);
    EXPECT_EQ(object->Position().x, 1.0f);
    EXPECT_EQ(tweens.Count(*object), 0);
}

TEST_F(TweenTest, AnyDifferentArgumentReplaces) {
    struct Case {
        const char* what;
        glm::vec3 target;
        TweenArgs args;
    };
    const glm::vec3 same{1, 0, 0};
    // Each row differs from the first tween, a linear one-second move to x = 1, in just the one
    // thing it names. The braced arguments are filled in by position, so they depend on the order
    // of the fields in TweenArgs.
    const std::vector<Case> cases = {
        {"target", {2, 0, 0}, Linear(1)},
        {"time", same, Linear(2)},
        {"delay", same, Linear(1, 0.25f)},
        {"ease", same, TweenArgs{1, 0, "easeOutQuad"}},
        {"loop", same, Looping(1, LoopType::Loop)},
        {"space", same, TweenArgs{1, 0, "linear", LoopType::None, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto object = Make(c.what);
        // The case before left the clock at 1.0. Without this reset the tween would start there,
        // and Update(0.5) would lie before its start.
        tweens.SetClock(0.0);
        tweens.MoveTo(object, same, Linear(1));
        tweens.Update(0.5);
        tweens.MoveTo(object, c.target, c.args);
        EXPECT_EQ(tweens.Count(*object), 1);
        // The first tween would have finished by now; its replacement has not.
        tweens.Update(1.0);
        // The replacement started at 0.5 and lasts at least a second, so it cannot end before 1.5.
        // A count of 0 here would mean the first tween had stayed.
        EXPECT_EQ(tweens.Count(*object), 1);
        // Nothing else ends the looping case, and any tween left over would still be stepped in
        // the cases after it.
        tweens.Stop(*object);
    }
}

TEST_F(TweenTest, DelayedTweenTakesItsStartValueWhenTheDelayIsOver) {
    auto object = Make("ball");
    // The delay covers 0 to 1 and the move 1 to 2.
    tweens.MoveTo(object, {10, 0, 0}, Linear(1, 1));
    tweens.Update(0.5);
    EXPECT_EQ(object->Position().x, 0.0f);
    EXPECT_EQ(tweens.Count(*object), 1);
    // Moves the object during the delay. The tween has to read its start at 1.0 and find 2, so
    // halfway to 10 is 6; a start value taken at the call would give 5.
    object->SetPosition({2, 0, 0});
    tweens.Update(1.0);
    EXPECT_FLOAT_EQ(object->Position().x, 2.0f);
    tweens.Update(1.5);
    EXPECT_FLOAT_EQ(object->Position().x, 6.0f);
    tweens.Update(2.0);
    EXPECT_EQ(object->Position().x, 10.0f);
}

TEST_F(TweenTest, FromTweensJumpAtOnceAndReturn) {
    auto object = Make("star");
    auto child = Make("glow", object.get());
    object->SetPosition({1, 1, 0});
    // Parent and child get different alphas because a fade reaches the child too, and each sprite
    // has to return to its own value and not to a shared one.
    object->Add<SpriteRenderer>().color.a = 0.8f;
    child->Add<SpriteRenderer>().color.a = 0.5f;

    // The jump to the start value happens in the call itself, even with a delay; the delay only
    // puts off the way back.
    tweens.MoveFrom(object, {5, 1, 0}, Linear(1, 1));
    tweens.ScaleFrom(object, {0, 0, 0}, Linear(1));
    tweens.FadeFrom(object, 0.0f, Linear(1));
    EXPECT_EQ(object->Position(), glm::vec3(5, 1, 0));
    EXPECT_EQ(object->LocalScale(), glm::vec3(0, 0, 0));
    EXPECT_EQ(object->Get<SpriteRenderer>()->color.a, 0.0f);
    EXPECT_EQ(child->Get<SpriteRenderer>()->color.a, 0.0f);

    tweens.Update(0.5);
    EXPECT_EQ(object->Position(), glm::vec3(5, 1, 0));  // still in its delay
    // Halfway from 0 to the values they had: scale 1 gives 0.5, alpha 0.8 gives 0.4 and the
    // child's 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(object->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(object->Get<SpriteRenderer>()->color.a, 0.4f);
    EXPECT_FLOAT_EQ(child->Get<SpriteRenderer>()->color.a, 0.25f);
    tweens.Update(1.0);
    EXPECT_EQ(object->LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(object->Get<SpriteRenderer>()->color.a, 0.8f);
    EXPECT_EQ(child->Get<SpriteRenderer>()->color.a, 0.5f);
    // After its delay the move runs from 1 to 2, so it ends a second later than the scaling and
    // the fade.
    tweens.Update(2.0);
    EXPECT_EQ(object->Position(), glm::vec3(1, 1, 0));
}

TEST_F(TweenTest, OvershootingCurvesLandExactlyOnTheTarget) {
    for (const char* ease : {"easeOutBack", "spring", "easeOutExpo"}) {
        SCOPED_TRACE(ease);
        auto object = Make(ease);
        TweenArgs args;
        args.ease = ease;
        tweens.SetClock(0.0);
        tweens.MoveTo(object, {0.3f, 0, 0}, args);
        // At this moment the back and spring curves are past the target. The exponential curve
        // never passes it, so it is left out of the check.
        tweens.Update(0.58);
        if (std::string(ease) != "easeOutExpo") {
            EXPECT_GT(object->Position().x, 0.3f);
        }
        tweens.Update(1.0);
        // The usual exponential ease-out ends at 1 - 1/1024 and not at 1, so the exact target has
        // to be set at the end instead of being taken from the curve.
        EXPECT_EQ(object->Position().x, 0.3f);
    }
}

TEST_F(TweenTest, RotateByAWholeTurnMakesAFullRevolution) {
    auto object = Make("wheel");
    // RotateBy counts in whole turns: 1 on the z axis is 360 degrees. Start and end are the same
    // orientation, so a turn by the shortest way would not move at all.
    tweens.RotateBy(object, {0, 0, 1}, Linear(1));
    tweens.Update(0.25);
    EXPECT_NEAR(Degrees(object), 90.0f, 1e-3f);
    tweens.Update(0.5);
    // Half a turn may be read as 180 or -180, hence the absolute value. Three quarters come out as
    // -90 and not 270.
    EXPECT_NEAR(std::abs(Degrees(object)), 180.0f, 1e-3f);
    tweens.Update(0.75);
    EXPECT_NEAR(Degrees(object), -90.0f, 1e-3f);
    tweens.Update(1.0);
    // The exact comparison also rules out the quaternion (-1, 0, 0, 0), which is the same
    // orientation but is what a full turn works out to by half angles.
    EXPECT_EQ(object->Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TweenTest, RotateByAddsToTheCurrentAngle) {
    auto object = Make("hand");
    object->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    // A quarter turn backwards from 30 degrees: 30 - 45 = -15 halfway and 30 - 90 = -60 at the
    // end.
    tweens.RotateBy(object, {0, 0, -0.25f}, Linear(1));
    tweens.Update(0.5);
    EXPECT_NEAR(Degrees(object), -15.0f, 1e-3f);
    tweens.Update(1.0);
    EXPECT_NEAR(Degrees(object), -60.0f, 1e-3f);
}

TEST_F(TweenTest, RotateToTakesTheShortestWay) {
    struct Case {
        float start, target, middle;
    };
    // The middle angle tells the direction taken. From 10 to 350 the short way is 20 degrees back
    // through 0, where the long way would pass 180; from 170 to -170 it is the other way round.
    const Case cases[] = {
        {-10, 20, 5}, {10, 350, 0}, {170, -170, 180}, {0, 90, 45}, {45, 0, 22.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
        auto object = Make("finger");
        object->SetRotation(glm::angleAxis(glm::radians(c.start), glm::vec3(0, 0, 1)));
        tweens.SetClock(0.0);
        tweens.RotateTo(object, {0, 0, c.target}, Linear(1));
        tweens.Update(0.5);
        // remainder brings the difference into the range from -180 to 180, so angles a full turn
        // apart, such as 180 and -180, count as equal.
        float off = std::remainder(Degrees(object) - c.middle, 360.0f);
        EXPECT_NEAR(off, 0.0f, 1e-3f);
        tweens.Update(1.0);
        EXPECT_NEAR(std::remainder(Degrees(object) - c.target, 360.0f), 0.0f, 1e-4f);
    }
}

TEST_F(TweenTest, ReturningUprightLandsOnTheExactIdentity) {
    auto object = Make("hand");
    object->SetRotation(glm::angleAxis(glm::radians(17.0f), glm::vec3(0, 0, 1)));
    TweenArgs args;
    args.time = 0.8f;
    tweens.RotateTo(object, {0, 0, 0}, args);
    // The float 0.8f is slightly larger than the double 0.8 passed here, and the test still asks
    // for the exact identity. The end of a tween must not be missed through that rounding.
    tweens.Update(0.8);
    EXPECT_EQ(object->Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TweenTest, WorldAndLocalMoves) {
    auto parent = Make("holder");
    parent->SetPosition({10, 0, 0});
    auto child = Make("picture", parent.get());
    // The target is a world position: with the parent at x = 10, reaching 12 means a local x of 2.
    tweens.MoveTo(child, {12, 1, 0}, Linear(1));
    tweens.Update(1.0);
    EXPECT_NEAR(child->LocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(child->LocalPosition().y, 1.0f, 1e-5f);

    TweenArgs local = Linear(1);
    // The same call now reads its target in the parent's space, so local x = 1 puts the child at
    // 11 in the world. This move starts at 1.0, where the first one ended.
    local.local = true;
    tweens.MoveTo(child, {1, 0, 0}, local);
    tweens.Update(2.0);
    EXPECT_EQ(child->LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_NEAR(child->Position().x, 11.0f, 1e-5f);
}

TEST_F(TweenTest, LoopAndPingPongRunForever) {
    auto looping = Make("loop");
    auto pingPong = Make("pingPong");
    tweens.MoveTo(looping, {1, 0, 0}, Looping(1, LoopType::Loop));
    tweens.MoveTo(pingPong, {1, 0, 0}, Looping(1, LoopType::PingPong));
    struct Sample {
        double time;
        float loop, pingPong;
    };
    // A loop starts over each second, while ping-pong needs two seconds for the way there and
    // back. At 1.25 the loop is at 0.25 and ping-pong is returning at 0.75; at 10.25 ping-pong is
    // 0.25 into its sixth round. The jump from 3.5 to 10.25 skips several rounds in a single
    // update.
    const Sample samples[] = {{0.5, 0.5f, 0.5f},    {1.25, 0.25f, 0.75f}, {1.75, 0.75f, 0.25f},
                              {2.25, 0.25f, 0.25f}, {3.5, 0.5f, 0.5f},    {10.25, 0.25f, 0.25f},
                              {11.25, 0.25f, 0.75f}};
    for (const auto& s : samples) {
        SCOPED_TRACE(s.time);
        tweens.Update(s.time);
        EXPECT_NEAR(looping->Position().x, s.loop, 1e-5f);
        EXPECT_NEAR(pingPong->Position().x, s.pingPong, 1e-5f);
    }
    // Neither tween ever counts as finished, so both are still listed.
    EXPECT_EQ(tweens.TotalCount(), 2);
}

TEST_F(TweenTest, ShakeStaysWithinItsAmountShrinksAndEndsInPlace) {
    auto object = Make("egg");
    object->SetPosition({3, 2, 0});
    tweens.ShakePosition(object, {0.5f, 0.2f, 0}, Linear(1));
    float earlyReach = 0.0f, lateReach = 0.0f;
    for (int frame = 1; frame < 60; ++frame) {
        tweens.Update(frame / 60.0);
        glm::vec3 offset = object->Position() - glm::vec3(3, 2, 0);
        // The permitted reach shrinks in a straight line with the time left: at frame 30 an amount
        // of 0.5 allows 0.25. The small margin covers the rounding of subtracting the resting
        // position.
        float remaining = 1.0f - frame / 60.0f;
        EXPECT_LE(std::abs(offset.x), 0.5f * remaining + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 0.2f * remaining + 1e-5f);
        EXPECT_EQ(offset.z, 0.0f);
        // Frames 1 to 20 and 40 to 59 are twenty frames each, so the two sums can be compared
        // directly. The fixed seed of the fixture makes the result repeatable.
        if (frame <= 20) earlyReach += std::abs(offset.x);
        if (frame >= 40) lateReach += std::abs(offset.x);
    }
    EXPECT_GT(earlyReach, lateReach);
    tweens.Update(1.0);
    EXPECT_EQ(object->Position(), glm::vec3(3, 2, 0));
}

TEST_F(TweenTest, ShakeIsTheSameForTheSameSeed) {
    // Records ten frames of a shake. The seed, clock and object are all set up afresh, so two
    // traces can differ only through the seed.
    auto trace = [this](std::uint64_t seed) {
        random.Seed(seed);
        auto object = Make("egg");
        tweens.SetClock(0.0);
        tweens.ShakePosition(object, {1, 1, 0}, Linear(1));
        std::vector<glm::vec3> positions;
        for (int frame = 1; frame <= 10; ++frame) {
            tweens.Update(frame / 60.0);
            positions.push_back(object->Position());
        }
        // The shake is only ten sixtieths through. Left running, it would be stepped along with
        // the next trace and could use up random numbers meant for that one.
        tweens.Stop(*object);
        return positions;
    };
    EXPECT_EQ(trace(3), trace(3));
    EXPECT_NE(trace(3), trace(4));
}

TEST_F(TweenTest, ValueTweenCallsTheOperationAndEndsExactlyOnTo) {
    auto object = Make("music");
    auto& recorder = object->Add<LevelRecorder>();
    tweens.ValueTo(object, 0.2f, 1.0f, "SetLevel", Linear(1));
    // No behaviour has this operation. The tween is still counted and runs to its end, only
    // without effect.
    tweens.ValueTo(object, 0.0f, 1.0f, "Missing", Linear(1));
    EXPECT_EQ(tweens.Count(*object), 2);
    tweens.Update(0.5);
    tweens.Update(1.0);
    // One value for each update and no extra call at the end: first the midpoint of 0.2 and 1.0,
    // then exactly 1.0.
    ASSERT_EQ(recorder.values.size(), 2u);
    EXPECT_FLOAT_EQ(recorder.values[0], 0.6f);
    EXPECT_EQ(recorder.values[1], 1.0f);
    EXPECT_EQ(tweens.Count(*object), 0);
}

TEST_F(TweenTest, ValueCallbacksMayStartAndStopTweensOfTheirObject) {
    auto object = Make("music");
    auto& recorder = object->Add<LevelRecorder>();
    int restarts = 0;
    // Each time the level arrives, the same tween starts again; at the third
    // arrival the callback stops everything on the object instead.
    recorder.react = [&](float v) {
        // The exact comparison works because the last value handed over is the target itself.
        if (v != 1.0f) return;
        if (++restarts == 3) {
            tweens.Stop(*object);
            return;
        }
        // The tween that has just arrived is the same as this one, but it must not count as still
        // running, or the restart would be dropped as a duplicate.
        tweens.ValueTo(object, 0.0f, 1.0f, "SetLevel", Linear(0.5f));
        // The first arrival, at 0.5, starts this move. At the second, at 1.0, it is still under
        // way, so the identical request is dropped.
        tweens.MoveTo(object, {1, 0, 0}, Linear(1));
    };
    tweens.ValueTo(object, 0.0f, 1.0f, "SetLevel", Linear(0.5f));
    // Arrivals fall at 0.5, 1.0 and 1.5. Running on to 2.0 leaves room for a fourth, which would
    // show if the stop had missed a tween.
    for (int frame = 1; frame <= 120; ++frame) tweens.Update(frame / 60.0);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(tweens.Count(*object), 0);
}

// A tween that a value callback starts during a pass takes its first step in the next
// pass, wherever it lands in the list: behind the callback's tween (an object without
// tweens yet, stepped later in the same pass) or ahead of it (an object whose tweens
// the pass has already stepped).
TEST_F(TweenTest, ATweenStartedDuringAPassTakesItsFirstStepInTheNext) {
    struct Case {
        const char* name;
        bool targetAhead;
    };
    const Case cases[] = {{"behind", false}, {"ahead", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A system of its own for each case starts with an empty list, so the position of the
        // target's tweens depends only on the case.
        TweenSystem system{random};
        auto target = Make("target");
        auto starter = Make("starter");
        auto& heard = target->Add<LevelRecorder>();
        auto& caller = starter->Add<LevelRecorder>();
        // Started before the starter's tween, this move gives the target a place ahead of it, one
        // the pass has already gone by when the callback runs.
        if (c.targetAhead) system.MoveTo(target, {9, 0, 0}, Linear(10));
        caller.react = [&](float) {
            // The callback runs in both passes, but the check lets it start the tween only in the
            // first.
            if (system.Count(*target, TweenKind::Value) == 0)
                system.ValueTo(target, 5.0f, 6.0f, "SetLevel", Linear(1));
        };
        system.ValueTo(starter, 0.0f, 1.0f, "SetLevel", Linear(1));
        system.Update(1 / 60.0);
        EXPECT_TRUE(heard.values.empty());
        system.Update(2 / 60.0);
        ASSERT_EQ(heard.values.size(), 1u);
        // The tween started at 1/60, so by the second pass it is one sixtieth into its second: 5 +
        // 1/60. Counting from zero would give 5 + 2/60.
        EXPECT_FLOAT_EQ(heard.values[0], 5.0f + 1.0f / 60.0f);
    }
}

TEST_F(TweenTest, StopRemovesEveryTweenOfTheObjectOnly) {
    auto object = Make("a");
    auto other = Make("b");
    tweens.MoveTo(object, {1, 0, 0}, Linear(1));
    // This one is still in its delay when the object is stopped; a waiting tween is counted and
    // removed like the others.
    tweens.ScaleTo(object, {2, 2, 2}, Linear(1, 0.5f));
    tweens.RotateBy(object, {0, 0, 1}, Linear(1));
    tweens.MoveTo(other, {1, 0, 0}, Linear(1));
    EXPECT_EQ(tweens.Count(*object), 3);
    EXPECT_EQ(tweens.Count(*object, TweenKind::Scale), 1);
    EXPECT_EQ(tweens.TotalCount(), 4);
    tweens.Stop(*object);
    EXPECT_EQ(tweens.Count(*object), 0);
    tweens.Update(0.5);
    // Stopping leaves the object where it stands and does not take it to the target.
    EXPECT_EQ(object->Position(), glm::vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(other->Position().x, 0.5f);
    EXPECT_EQ(tweens.TotalCount(), 1);
}

TEST_F(TweenTest, TweensOfADestroyedObjectAreDroppedSilently) {
    auto object = Make("balloon");
    // Gives the fade a sprite to work on, so that two kinds of tween are running when the object
    // goes.
    object->Add<SpriteRenderer>();
    tweens.MoveTo(object, {1, 0, 0}, Linear(1));
    tweens.FadeFrom(object, 0.0f, Linear(1));
    tweens.Update(0.5);
    host.Get().Destroy(object);
    // The reference held by the test turns empty by itself, so what follows works with an object
    // that no longer exists.
    ASSERT_FALSE(object);
    // The object and its sprite are freed: the move and the fade follow neither.
    tweens.Update(0.75);
    EXPECT_EQ(tweens.TotalCount(), 0);
    // Starting a tween on a destroyed object is ignored and leaves no entry behind.
    tweens.MoveTo(object, {2, 0, 0}, Linear(1));
    EXPECT_EQ(tweens.TotalCount(), 0);
}

TEST_F(TweenTest, RuntimeFramesDriveTheRuntimesTweens) {
    auto object = Make("balloon");
    TweenArgs args = Linear(0.5f);
    // Uses the runtime's own tween system, not the one in the fixture; Run steps it frame by
    // frame, so no Update is called here.
    host.Get().Tweens().MoveTo(object, {0, 3, 0}, args);
    host.Run(0.25);
    EXPECT_NEAR(object->Position().y, 1.5f, 1e-4f);
    host.Run(0.25);
    EXPECT_EQ(object->Position().y, 3.0f);
    EXPECT_EQ(host.Get().Tweens().Count(*object), 0);
}

TEST_F(TweenTest, DestroyingAnObjectThroughTheRuntimeEndsItsTweens) {
    auto object = Make("balloon");
    host.Get().Tweens().MoveTo(object, {0, 3, 0}, Linear(1));
    host.Get().Tweens().ScaleTo(object, {2, 2, 2}, Linear(1));
    host.Run(0.5);
    host.Get().Destroy(object);
    EXPECT_FALSE(object);
    // The count is read only after further frames, so this settles that the tweens go, not whether
    // that happens in Destroy or in the next step.
    host.Run(0.1);
    EXPECT_EQ(host.Get().Tweens().TotalCount(), 0);
}

}  // namespace
}  // namespace ff
