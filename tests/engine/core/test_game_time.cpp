// The game clock: whole ticks, so frame times and fixed steps stay exact over any
// length of run, and a due time given in seconds, as a decimal or a float, ends on
// the frame it names from whichever frame it was set.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/core/GameTime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Tween.h"

namespace ff {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Notes the frames at which its call, its routine and its tween's callback come,
// and counts its fixed steps.
class FrameNoter final : public Behaviour {
  public:
    FrameNoter() {
        DefineOperation("Note", [this] { Note(); });
        DefineOperation("Level", std::function<void(float)>([this](float level) {
                            if (level == 1.0f) Note();
                        }));
    }
    static constexpr const char* kTypeName = "FrameNoter";
    const char* TypeName() const override { return kTypeName; }
    void FixedUpdate() override { ++fixedSteps; }
    Routine WaitThenNote(double seconds) {
        co_await WaitForSeconds{seconds};
        Note();
    }
    void Note() { frames.push_back(FrameCount()); }
    using Behaviour::Invoke;
    using Behaviour::StartRoutine;

    std::vector<long> frames;
    long fixedSteps = 0;
};

TEST(GameClock, AnHourOfHeadlessFramesKeepsEveryFrameTimeAndFixedStepExact) {
    test::TestRuntime test;
    auto& noter = test.Get().CreateObject("noter")->Add<FrameNoter>();
    for (long frame = 1; frame <= 216000; ++frame) {
        test.Get().Frame(kFrame);
        ASSERT_EQ(test.Get().Clock(), frame * (kTicksPerSecond / 60)) << frame;
        // Fixed steps of 1/50 s: five in every six frames, each on its frame.
        ASSERT_EQ(noter.fixedSteps, frame * 5 / 6) << frame;
    }
    EXPECT_EQ(test.Get().Time(), 3600.0);
    EXPECT_EQ(test.Get().DeltaTime(), kFrame);
}

// A call, a wait, a destroy and a tween of the same length, set at `from`, all end
// on the frame `seconds` later, and not on the frame before.
struct DueCase {
    const char* name;
    double seconds;
    long frames;
};

class DueTimes : public ::testing::TestWithParam<DueCase> {};

TEST_P(DueTimes, EndOnTheFrameTheyName) {
    const DueCase& c = GetParam();
    for (const long from : {0L, 7L, 1000L}) {
        SCOPED_TRACE(from);
        test::TestRuntime test;
        Runtime& runtime = test.Get();
        auto caller = runtime.CreateObject("caller");
        auto waiter = runtime.CreateObject("waiter");
        auto doomed = runtime.CreateObject("doomed");
        auto tweened = runtime.CreateObject("tweened");
        auto& call = caller->Add<FrameNoter>();
        auto& wait = waiter->Add<FrameNoter>();
        auto& tween = tweened->Add<FrameNoter>();
        while (runtime.FrameCount() < from) runtime.Frame(kFrame);

        call.Invoke("Note", c.seconds);
        wait.StartRoutine("wait", wait.WaitThenNote(c.seconds));
        runtime.Destroy(doomed, c.seconds);
        runtime.Tweens().ValueTo(tweened, 0.0f, 1.0f, "Level",
                                 TweenArgs{.time = static_cast<float>(c.seconds)});
        const long due = from + c.frames;
        while (runtime.FrameCount() < due - 1) runtime.Frame(kFrame);
        EXPECT_TRUE(call.frames.empty());
        EXPECT_TRUE(wait.frames.empty());
        EXPECT_TRUE(doomed);
        EXPECT_TRUE(tween.frames.empty());
        runtime.Frame(kFrame);
        EXPECT_EQ(call.frames, std::vector<long>{due});
        EXPECT_EQ(wait.frames, std::vector<long>{due});
        EXPECT_FALSE(doomed);
        EXPECT_EQ(tween.frames, std::vector<long>{due});
    }
}

INSTANTIATE_TEST_SUITE_P(Clock, DueTimes,
                         ::testing::Values(DueCase{"aTenth", 0.1, 6}, DueCase{"decimal", 0.35, 21},
                                           DueCase{"floatField", static_cast<double>(5.3f), 318},
                                           DueCase{"longFloat", static_cast<double>(12.7f), 762},
                                           DueCase{"longDecimal", 8.3, 498}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameClock, SecondsBecomeWholeMicrosecondsAndFramesWholeTicks) {
    EXPECT_EQ(TicksFromSeconds(0.35), 350000 * kTicksPerMicrosecond);
    EXPECT_EQ(TicksFromSeconds(5.3f), 5300000 * kTicksPerMicrosecond);
    EXPECT_EQ(TicksFromSeconds(1.0 / 60.0), 16667 * kTicksPerMicrosecond);
    EXPECT_EQ(NearestTicks(1.0 / 60.0), kTicksPerSecond / 60);
    EXPECT_EQ(NearestTicks(0.0166671), 50001);
    // Frame k of the headless clock ends at k/60 s, read to the nearest microsecond.
    EXPECT_EQ(ToWholeMicrosecond(7 * kTicksPerSecond / 60), TicksFromSeconds(7.0 / 60.0));
    EXPECT_EQ(ToWholeMicrosecond(8 * kTicksPerSecond / 60), TicksFromSeconds(8.0 / 60.0));
}

TEST(GameClock, AbsurdTimesAreHeldToTheLongestAndNotANumberIsNone) {
    EXPECT_EQ(TicksFromSeconds(1e30), kLongestTicks);
    EXPECT_EQ(TicksFromSeconds(-1e30), -kLongestTicks);
    EXPECT_EQ(TicksFromSeconds(std::nan("")), 0);
    EXPECT_EQ(NearestTicks(std::numeric_limits<double>::infinity()), kLongestTicks);
    // A tween that would last for ever moves on without overflowing the clock.
    test::TestRuntime test;
    auto object = test.Get().CreateObject("slow");
    test.Get().Tweens().MoveTo(object, {1, 0, 0}, TweenArgs{.time = 1e30f, .ease = "linear"});
    test.Run(1.0);
    EXPECT_GE(object->Position().x, 0.0f);
    EXPECT_LT(object->Position().x, 1e-6f);
    EXPECT_EQ(test.Get().Tweens().Count(*object), 1);
}

}  // namespace
}  // namespace ff
