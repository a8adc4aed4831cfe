// Input routing on its own, over a scene of a test runtime: presses reach the collider or
// the control under them unless an interface picture covers it, holds count up on the
// routing's own clock, and a touch the platform never lifted is lifted after a while.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/InputRouting.h"
#include "platform/scene/Scheduler.h"

namespace ff {
namespace {

using nlohmann::json;

constexpr Ticks kFrame = kTicksPerSecond / 60;

// Notes the touches on its object and the operations its buttons call.
class Noter : public Behaviour {
  public:
    inline static std::vector<std::string>* journal = nullptr;
    Noter() {
        DefineOperation("Say", [](const std::string& text) { journal->push_back("Say:" + text); });
    }
    static constexpr const char* kTypeName = "Noter";
    const char* TypeName() const override { return kTypeName; }
    void OnTouchDown() override { journal->push_back("Down " + Object().Name()); }
    void OnTouchUp() override { journal->push_back("Up " + Object().Name()); }
};

// On a 1280 x 720 screen: a ball of colliders about the middle, a picture over the very
// middle, and a hold button at the right.
class InputRoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Noter::journal = &journal;
        test.registry.Add<Noter>();
        json noter = {{{"type", "Noter"}}};
        json camera = {
            {"name", "Main Camera"}, {"position", {0, 0, -10}}, {"camera", {{"size", 5}}}};
        json ball = {{"name", "Ball"},
                     {"collider", {{"shape", "box"}, {"size", {4, 4}}}},
                     {"behaviours", noter}};
        json cover = {{"name", "Cover"},
                      {"ui", {{"anchor", {0.5, 0.5}}, {"size", {100, 100}}}},
                      {"image", json::object()}};
        json hold = {
            {"name", "Hold"},
            {"ui", {{"anchor", {0.9, 0.5}}, {"size", {100, 100}}}},
            {"behaviours", noter},
            {"button",
             {{"behaviour", "Noter"}, {"operation", "Say"}, {"argument", "held"}, {"hold", 2.0}}}};
        test.WriteScene("touch", json::array({camera, ball, cover, hold}));
        ASSERT_TRUE(test.Get().LoadSceneNow("touch"));
        log.Capture(true);
    }
    void TearDown() override { Noter::journal = nullptr; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scheduler.BeginFrame(kFrame);
            routing.Process();
        }
    }
    void Touch(InputEvent::Kind kind, int finger, glm::vec2 at) {
        routing.Queue({kind, finger, at});
    }
    const SceneObject& HoldButton() { return *test.Get().Find("Hold"); }

    std::vector<std::string> journal;
    test::TestRuntime test;
    Log log;
    Random random{5};
    Scheduler scheduler{log, random};
    InputRouting routing{test.Get(), scheduler, log};
};

TEST_F(InputRoutingTest, APressFindsTheFrontMostThingUnderItAsItWasThen) {
    struct Case {
        glm::vec2 at;
        const char* worldObject;  // "" for none
        bool met;
    };
    const std::vector<Case> cases = {
        {{520, 360}, "Ball", true},  // the ball beside the picture
        {{640, 360}, "", true},      // the picture over the ball hides it
        {{1152, 360}, "", true},     // a control is no world object
        {{100, 100}, "", false},     // nothing there
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        Touch(InputEvent::Kind::Down, static_cast<int>(i), cases[i].at);
    Frames(1);
    ASSERT_EQ(routing.GetInput().NewTouches().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto found = routing.WorldObjectAt(cases[i].at);
        EXPECT_EQ(found ? found->Name() : "", cases[i].worldObject) << i;
        EXPECT_EQ(routing.NewTouchMetSomething(i), cases[i].met) << i;
    }
    EXPECT_FALSE(routing.NewTouchMetSomething(cases.size()));
    EXPECT_EQ(journal, (std::vector<std::string>{"Down Ball"}));
}

TEST_F(InputRoutingTest, TheReleaseOfAPressOnAnObjectReachesItWhereverTheFingerIsThen) {
    Touch(InputEvent::Kind::Down, 1, {520, 360});
    Frames(1);
    Touch(InputEvent::Kind::Up, 1, {100, 100});
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Down Ball", "Up Ball"}));
}

TEST_F(InputRoutingTest, AHoldCountsUpOnTheClockAndFiresOnce) {
    Touch(InputEvent::Kind::Down, 1, {1152, 360});
    Frames(61);  // the press came down in the first
    EXPECT_FLOAT_EQ(routing.HoldProgress(HoldButton()), 0.5f);
    Frames(59);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Say:held"}));
    EXPECT_EQ(routing.HoldProgress(HoldButton()), 0.0f);
    Frames(120);
    Touch(InputEvent::Kind::Up, 1, {1152, 360});
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Say:held"}));
}

TEST_F(InputRoutingTest, ASecondFingerOrSlidingOffEndsAHold) {
    Touch(InputEvent::Kind::Down, 1, {1152, 360});
    Frames(30);
    Touch(InputEvent::Kind::Down, 2, {100, 100});
    Frames(1);
    EXPECT_EQ(routing.HoldProgress(HoldButton()), 0.0f);
    Touch(InputEvent::Kind::Up, 2, {100, 100});
    Touch(InputEvent::Kind::Up, 1, {1152, 360});
    Frames(1);

    Touch(InputEvent::Kind::Down, 1, {1152, 360});
    Frames(30);
    Touch(InputEvent::Kind::Move, 1, {900, 360});
    Frames(150);
    EXPECT_EQ(routing.HoldProgress(HoldButton()), 0.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(InputRoutingTest, ATouchHeldStillForHalfAMinuteIsTakenAsLifted) {
    Touch(InputEvent::Kind::Down, 1, {520, 360});
    Frames(30 * 60);  // the press came down in the first
    EXPECT_EQ(routing.GetInput().TouchCount(), 1);
    Frames(1);
    EXPECT_EQ(routing.GetInput().TouchCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"Down Ball", "Up Ball"}));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"A touch held still for 30 s is taken as lifted"}));
}

}  // namespace
}  // namespace ff
