// The hand and finger gestures, run in the headless runtime: the pendulum's
// reach and direction, stops that wait for upright, halts that freeze, the fixed
// step waves and the self-running hand and tilt.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "TestGame.h"
#include "behaviours/BehaviourTypes.h"
#include "behaviours/FingerWaving.h"
#include "behaviours/HandTilting.h"
#include "behaviours/HandWaving.h"
#include "behaviours/SlowWaving.h"
#include "behaviours/Waving.h"
#include "catalogue/GameState.h"
#include "platform/core/Easing.h"

namespace ff {
namespace {

using nlohmann::json;

constexpr double kFrame = 1.0 / 60.0;

class GestureTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterMotionBehaviours(test.registry); }

    // Loads a scene holding one object "Hand" with the behaviour and returns it.
    ObjectRef LoadHand(const std::string& type, json fields = json::object(),
                       json extra = json::object()) {
        json hand = {{"name", "Hand"},
                     {"behaviours", json::array({{{"type", type}, {"fields", fields}}})}};
        hand.update(extra);
        // A fresh name for each scene: the runtime keeps the files it has read.
        const std::string scene = "gestures" + std::to_string(sceneCount++);
        test.WriteScene(scene, json::array({hand}));
        EXPECT_TRUE(test.Get().LoadSceneNow(scene));
        test.Run(kFrame);  // the start step
        return test.Get().Find("Hand");
    }
    // Runs frames for `seconds`, calling `look` after each one.
    void EachFrame(double seconds, const std::function<void()>& look) {
        double end = test.Get().Time() + seconds - 1e-9;
        while (test.Get().Time() < end) {
            test.Get().Frame(kFrame);
            look();
        }
    }
    double Now() { return test.Get().Time(); }
    int RotateTweens(const ObjectRef& object) {
        return test.Get().Tweens().Count(*object, TweenKind::Rotate);
    }
    int Routines(const Behaviour& behaviour) { return test.Get().RoutineCount(behaviour); }

    test::TestGameRuntime test;
    int sceneCount = 0;
};

struct Swing {
    float angle;
    float speed;
};

TEST_F(GestureTest, WavingStartsUprightReachesItsAngleAQuarterSwingLaterAndNeverPassesIt) {
    for (const Swing swing : {Swing{20.0f, 4.5f}, Swing{15.0f, 7.0f}, Swing{19.0f, 10.0f}}) {
        SCOPED_TRACE(testing::Message() << "angle " << swing.angle << " speed " << swing.speed);
        auto hand = LoadHand("Waving");
        auto& waving = *hand->Get<Waving>();
        EXPECT_FLOAT_EQ(hand->RotationDegrees(), 0.0f);  // starting does not wave
        waving.angle = swing.angle;
        waving.speed = swing.speed;
        const double start = Now();
        waving.StartWave();
        EXPECT_NEAR(hand->RotationDegrees(), 0.0f, 1e-4);  // the first step is at t = 0.5

        const double quarter = std::numbers::pi / 2.0 / swing.speed;
        float highest = -180.0f, lowest = 180.0f, atQuarter = 0.0f, first = 0.0f;
        EachFrame(3.0, [&] {
            float degrees = hand->RotationDegrees();
            highest = std::max(highest, degrees);
            lowest = std::min(lowest, degrees);
            if (first == 0.0f) first = degrees;
            if (std::abs(Now() - start - quarter) < kFrame / 2) atQuarter = degrees;
        });
        EXPECT_GT(first, 0.0f);  // towards qStart, anticlockwise
        // The routine steps every other frame, so the quarter may be seen a step late.
        EXPECT_NEAR(atQuarter, swing.angle, 1.5f);
        EXPECT_LE(highest, swing.angle + 1e-3f);
        EXPECT_GE(lowest, -swing.angle - 1e-3f);
        EXPECT_GT(highest, swing.angle - 0.5f);
        EXPECT_LT(lowest, -swing.angle + 0.5f);
        EXPECT_EQ(Routines(waving), 1);
    }
}

TEST_F(GestureTest, WavingStoppedAtTheFarEndSwingsOnToNearUprightThenSettlesAndEnds) {
    auto hand = LoadHand("Waving");
    auto& waving = *hand->Get<Waving>();
    waving.StartWave();
    test.Run(0.35);
    ASSERT_GT(hand->RotationDegrees(), 19.0f);
    waving.StopWaving();
    const double stop = Now();

    double returnStart = -1.0;
    float angleAtReturn = 0.0f;
    float previous = hand->RotationDegrees();
    EachFrame(0.75, [&] {
        if (returnStart < 0.0 && RotateTweens(hand) > 0) {
            returnStart = Now();
            angleAtReturn = previous;  // where the swing was when the return began
        }
        previous = hand->RotationDegrees();
    });
    ASSERT_GT(returnStart, 0.0) << "no return within half a swing of the stop";
    EXPECT_GT(returnStart - stop, 0.2);  // it did not stop at the far end
    EXPECT_LE(std::abs(angleAtReturn), 5.8f);
    EXPECT_TRUE(waving.halt);
    EXPECT_TRUE(waving.wave);

    test.Run(returnStart + 0.8 + 0.05 - Now());
    EXPECT_NEAR(hand->RotationDegrees(), 0.0f, 1e-3);
    EXPECT_EQ(RotateTweens(hand), 0);
    EXPECT_EQ(Routines(waving), 0);
    test.Run(1.0);
    EXPECT_NEAR(hand->RotationDegrees(), 0.0f, 1e-3);  // and stays there
}

TEST_F(GestureTest, AStopScheduledForEightSecondsStopsEveryWaveStartedMeanwhile) {
    auto hand = LoadHand("Waving");
    auto& waving = *hand->Get<Waving>();
    waving.StartWave();
    waving.StopWavingAfter(8.0f);
    test.Run(3.0);
    waving.StartWave();
    EXPECT_EQ(Routines(waving), 2);
    test.Run(4.9);
    EXPECT_TRUE(waving.wave);
    EXPECT_EQ(Routines(waving), 2);
    test.Run(0.2);  // past 8 s
    EXPECT_FALSE(waving.wave);
    test.Run(0.7 + 0.8 + 0.1);
    EXPECT_EQ(Routines(waving), 0);
    EXPECT_NEAR(hand->RotationDegrees(), 0.0f, 1e-3);
}

TEST_F(GestureTest, HaltingAWaveFreezesItWhereItIsWithoutAReturn) {
    auto hand = LoadHand("Waving", {{"angle", 30.0}});
    auto& waving = *hand->Get<Waving>();
    waving.StartWave();
    test.Run(0.5);
    waving.halt = true;
    test.Run(kFrame);
    const float frozen = hand->RotationDegrees();
    EXPECT_GT(std::abs(frozen), 5.0f);
    test.Run(2.0);
    EXPECT_FLOAT_EQ(hand->RotationDegrees(), frozen);
    EXPECT_EQ(RotateTweens(hand), 0);
    EXPECT_EQ(Routines(waving), 0);
}

TEST_F(GestureTest, EditorFieldsSetTheSwing) {
    auto hand = LoadHand("Waving", {{"angle", 12.0}, {"speed", 6.0}});
    auto& waving = *hand->Get<Waving>();
    EXPECT_FLOAT_EQ(waving.angle, 12.0f);
    EXPECT_FLOAT_EQ(waving.speed, 6.0f);
    EXPECT_TRUE(waving.wave);
    EXPECT_FALSE(waving.halt);
}

// The ways callers start a finger: its own operation, or the flags and a stop.
struct FingerStart {
    const char* how;
    json fields;
    std::function<void(FingerWaving&)> start;
    double waves;     // seconds until the return
    bool farFromEnd;  // the swing is far from upright when the time is up
};

TEST_F(GestureTest, AFingerWavesForItsTimeThenTweensUprightFromWhereverItIs) {
    const std::vector<FingerStart> starts = {
        {"StartWaving", json::object(), [](FingerWaving& f) { f.StartWaving(); }, 3.5, false},
        {"StartWaving, FingerWaveTime 3.2",
         {{"FingerWaveTime", 3.2}},
         [](FingerWaving& f) { f.StartWaving(); },
         3.2,
         true},
        {"flags then StopWavingAfter(3.2)", json::object(),
         [](FingerWaving& f) {
             f.halt = false;
             f.waveFinger = true;
             f.StopWavingAfter(3.2f);
         },
         3.2, true},
    };
    for (const auto& way : starts) {
        SCOPED_TRACE(way.how);
        auto finger = LoadHand("FingerWaving", way.fields);
        auto& waving = *finger->Get<FingerWaving>();
        EXPECT_TRUE(waving.halt);
        test.Run(0.5);
        EXPECT_FLOAT_EQ(finger->RotationDegrees(), 0.0f);  // halted until started
        way.start(waving);
        const double start = Now();

        double returnStart = -1.0;
        float angleAtReturn = 0.0f, previous = 0.0f, widest = 0.0f;
        EachFrame(4.0, [&] {
            if (returnStart < 0.0 && RotateTweens(finger) > 0) {
                returnStart = Now();
                angleAtReturn = previous;
            }
            previous = finger->RotationDegrees();
            if (returnStart < 0.0) widest = std::max(widest, std::abs(previous));
        });
        ASSERT_GT(returnStart, 0.0);
        EXPECT_NEAR(returnStart - start, way.waves, 0.04);  // the first fixed step after it
        EXPECT_GT(widest, 19.5f);
        EXPECT_LE(widest, 20.0f + 1e-3f);
        // The return does not wait for the swing to come upright.
        if (way.farFromEnd) {
            EXPECT_GT(std::abs(angleAtReturn), 10.0f);
        }
        EXPECT_TRUE(waving.halt);
        test.Run(0.9);
        EXPECT_NEAR(finger->RotationDegrees(), 0.0f, 1e-3);

        // Started again, it swings from upright.
        waving.StartWaving();
        test.Run(0.03);
        EXPECT_LT(std::abs(finger->RotationDegrees()), 3.0f);
        EXPECT_GT(finger->RotationDegrees(), 0.0f);
    }
}

TEST_F(GestureTest, ASlowWaveSwaysTenDegreesForItsTimeAndStopsTheHandsOtherTweens) {
    auto hand = LoadHand("SlowWaving");
    auto& slow = *hand->Get<SlowWaving>();
    test.Get().Tweens().ScaleTo(hand, glm::vec3(3.0f), {.time = 5.0f});
    slow.wave = true;
    slow.halt = false;
    slow.StopWavingAfter(2.9f);
    test.Run(0.05);
    EXPECT_EQ(test.Get().Tweens().Count(*hand), 0);  // the zoom was stopped

    float highest = 0.0f, lowest = 0.0f;
    double returnStart = -1.0;
    EachFrame(3.5, [&] {
        if (returnStart < 0.0 && RotateTweens(hand) > 0) returnStart = Now();
        if (returnStart > 0.0) return;
        highest = std::max(highest, hand->RotationDegrees());
        lowest = std::min(lowest, hand->RotationDegrees());
    });
    EXPECT_GT(highest, 9.5f);
    EXPECT_LE(highest, 10.0f + 1e-3f);
    EXPECT_LT(lowest, -9.5f);
    EXPECT_NEAR(returnStart, 2.9 + kFrame + 0.05, 0.05);
    EXPECT_TRUE(slow.halt);
    test.Run(0.8);
    EXPECT_NEAR(hand->RotationDegrees(), 0.0f, 1e-3);
}

TEST_F(GestureTest, ASlowWaveUnhaltedWithoutWaveStopsTweensGoesUprightAndHaltsAtOnce) {
    auto hand = LoadHand("SlowWaving", json::object(), {{"rotation", 25.0}});
    auto& slow = *hand->Get<SlowWaving>();
    test.Get().Tweens().MoveTo(hand, glm::vec3(4.0f, 0.0f, 0.0f), {.time = 5.0f});
    test.Run(0.1);
    ASSERT_EQ(test.Get().Tweens().Count(*hand, TweenKind::Move), 1);
    slow.halt = false;  // wave is still false
    test.Run(0.04);     // at least one fixed step
    EXPECT_EQ(test.Get().Tweens().Count(*hand, TweenKind::Move), 0);
    EXPECT_EQ(RotateTweens(hand), 1);
    EXPECT_TRUE(slow.halt);
    const glm::vec3 stoppedAt = hand->Position();
    test.Run(0.9);
    EXPECT_NEAR(hand->RotationDegrees(), 0.0f, 1e-3);
    EXPECT_EQ(hand->Position(), stoppedAt);
}

TEST_F(GestureTest, AWavingHandWavesByItselfAndSettlesUprightAfterItsStop) {
    test.State().isSnapped = false;
    auto hand = LoadHand("HandWaving");
    auto& waving = *hand->Get<HandWaving>();
    EXPECT_TRUE(test.State().isSnapped);

    float widest = 0.0f;
    double returnStart = -1.0;
    EachFrame(test.State().WaveTime + 4.0, [&] {
        if (returnStart < 0.0 && RotateTweens(hand) > 0) {
            returnStart = Now();
            EXPECT_LE(std::abs(hand->Rotation().z), 0.005f);  // no frame step after it
        }
        if (returnStart < 0.0) widest = std::max(widest, std::abs(hand->RotationDegrees()));
    });
    EXPECT_GT(widest, 19.5f);
    EXPECT_LE(widest, 20.0f + 1e-3f);
    ASSERT_GT(returnStart, test.State().WaveTime);  // only after the scheduled stop
    EXPECT_TRUE(waving.halt);
    EXPECT_TRUE(waving.waveHand);
    EXPECT_NEAR(hand->RotationDegrees(), 0.0f, 1e-3);
}

TEST_F(GestureTest, HandTiltingEndsTiltedSixSecondsAfterItStarts) {
    auto hand = LoadHand("HandTilting");
    test.Run(5.9 - Now());
    EXPECT_EQ(RotateTweens(hand), 1);
    test.Run(0.2);
    EXPECT_EQ(RotateTweens(hand), 0);
    // 27 degrees, then four 54-degree tilts each cut after 1 s of its 2 but the last.
    EaseFunction ease = EaseByName("easeOutExpo");
    const float cut = 54.0f * ease(0.5f);
    const float expected = 27.0f - cut + cut - cut + 54.0f;
    EXPECT_NEAR(hand->RotationDegrees(), expected, 0.3f);
    EXPECT_GT(std::abs(hand->RotationDegrees()), 20.0f);  // tilted, not upright
    const float settled = hand->RotationDegrees();
    test.Run(2.0);
    EXPECT_FLOAT_EQ(hand->RotationDegrees(), settled);
}

}  // namespace
}  // namespace ff
