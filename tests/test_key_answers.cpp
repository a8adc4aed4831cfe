// A child's key presses, through the real game run headless: each press answers like a
// touch on nothing (a sparkle and a sound where the last touch was, or anywhere before
// the first), a few times a second at most, and never works a control.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "ParentsRun.h"
#include "TestRuntime.h"
#include "behaviours/TouchSparkle.h"
#include "catalogue/DataFeed.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Ui.h"

namespace ff {
namespace {

using test::MatchRun;

void PressKey(Runtime& runtime) {
    InputEvent key;
    key.kind = InputEvent::Kind::Key;
    runtime.QueueInput(key);
}

std::vector<ObjectRef> Sparkles(Runtime& runtime) {
    std::vector<ObjectRef> found;
    for (const auto& root : runtime.Roots())
        if (root->Name() == "touchSparkle(Clone)" && !root->IsDestroyed()) found.push_back(root);
    return found;
}

glm::vec2 CentreOfButton(MatchRun& run, const std::string& name) {
    const ScreenRect r = run.Find(name)->Get<UiElement>()->Rect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// Where the child touched last before pressing keys, and whether that finger stays down.
enum class LastTouch { None, Sky, HeldOnHomeButton };

struct KeyCase {
    const char* name;
    LastTouch last;
};

class KeyAnswer : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyAnswer, EachPressSparklesAndSoundsWhereTheLastTouchWasAndWorksNoControl) {
    const KeyCase& c = GetParam();
    MatchRun run("scene2");
    run.RunTo(3.5);  // the scene buttons are in by 3 s
    Runtime& runtime = run.Get();
    auto* answer = run.Find("TouchSparkles")->Get<TouchSparkle>();
    std::optional<glm::vec2> expected;
    if (c.last == LastTouch::Sky) {
        const glm::vec2 sky = run.Screen({1.0f, 1.5f, 0.0f});
        runtime.QueueInput({InputEvent::Kind::Down, 1, sky});
        run.Step();
        runtime.QueueInput({InputEvent::Kind::Up, 1, sky});
        run.Run(1.0);
        expected = sky;
    } else if (c.last == LastTouch::HeldOnHomeButton) {
        expected = CentreOfButton(run, "HomeButton");
        runtime.QueueInput({InputEvent::Kind::Down, 1, *expected});
        run.Run(0.1);
    }
    const int before = answer->Answered();

    for (int press = 0; press < 3; ++press) {
        const auto sparklesBefore = Sparkles(runtime).size();
        PressKey(runtime);
        run.Step();
        EXPECT_EQ(answer->Answered(), before + press + 1) << press;
        EXPECT_TRUE(run.Sounding("TouchSparkles")) << press;
        const auto sparkles = Sparkles(runtime);
        ASSERT_EQ(sparkles.size(), sparklesBefore + 1) << press;
        const glm::vec2 at = run.Screen(sparkles.back()->Position());
        const glm::vec2 screen = runtime.ScreenSize();
        if (expected) {
            EXPECT_NEAR(at.x, expected->x, 1.0f) << press;
            EXPECT_NEAR(at.y, expected->y, 1.0f) << press;
        } else {
            EXPECT_TRUE(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y)
                << at.x << "," << at.y;
        }
        run.Run(0.5);
    }
    if (c.last == LastTouch::HeldOnHomeButton) {
        // The finger slides off the button before it lifts, so nothing but keys could press it.
        const glm::vec2 off = run.Screen({1.0f, 1.5f, 0.0f});
        runtime.QueueInput({InputEvent::Kind::Move, 1, off});
        run.Step();
        runtime.QueueInput({InputEvent::Kind::Up, 1, off});
        run.Step();
    }
    run.Run(1.0);
    EXPECT_EQ(runtime.ActiveSceneName(), "scene2");
    EXPECT_TRUE(run.StillRunning());
}

INSTANTIATE_TEST_SUITE_P(Touches, KeyAnswer,
                         ::testing::Values(KeyCase{"noTouchYet", LastTouch::None},
                                           KeyCase{"afterATapOnTheSky", LastTouch::Sky},
                                           KeyCase{"whileAFingerHoldsTheHomeButton",
                                                   LastTouch::HeldOnHomeButton}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MashCase {
    const char* name;
    int pressesPerFrame;
    int framesBetween;  // frames of 1/60 s from one burst of presses to the next
    int bursts;
    int answers;  // at most four a second
};

class KeyMash : public ::testing::TestWithParam<MashCase> {};

TEST_P(KeyMash, AnswersAFewTimesASecondAtMost) {
    const MashCase& c = GetParam();
    MatchRun run("scene2");
    run.RunTo(1.0);
    auto* answer = run.Find("TouchSparkles")->Get<TouchSparkle>();
    const int before = answer->Answered();
    for (int burst = 0; burst < c.bursts; ++burst) {
        for (int press = 0; press < c.pressesPerFrame; ++press) PressKey(run.Get());
        for (int frame = 0; frame < c.framesBetween; ++frame) run.Step();
    }
    EXPECT_EQ(answer->Answered() - before, c.answers);
}

INSTANTIATE_TEST_SUITE_P(Rates, KeyMash,
                         ::testing::Values(MashCase{"tenAtOnce", 10, 1, 1, 1},
                                           MashCase{"everyFrameForTwoSeconds", 1, 1, 120, 8},
                                           MashCase{"tenTimesASecondForTwoSeconds", 1, 6, 20, 7},
                                           MashCase{"twiceASecond", 1, 30, 6, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parents' controls in the menu: keys neither open the check nor answer it.
class MenuKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        DataFeed::ResetForTests();
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene("menu"));
        game.Run(1.0);
    }
    void TearDown() override { DataFeed::ResetForTests(); }
    // Presses keys five times a second for `seconds`.
    void Mash(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.2) {
            PressKey(game.Get());
            game.Run(0.2);
        }
    }
    test::TestGame game;
};

TEST_F(MenuKeys, AfterAQuickTapOnAParentsButtonKeysOpenNothing) {
    for (const char* button : {"SettingsButton", "QuitButton"}) {
        test::TapNamed(game, button, 0.2);
        Mash(4.0);
        EXPECT_FALSE(test::OpenCheck(game.Get())) << button;
        EXPECT_FALSE(game.Get().Find("SettingsCanvas")) << button;
        EXPECT_EQ(game.Get().ActiveSceneName(), "menu") << button;
        EXPECT_FALSE(game.Get().QuitRequested()) << button;
    }
}

TEST_F(MenuKeys, KeysLeaveAnOpenCheckAsItWas) {
    test::TapNamed(game, "SettingsButton", 2.1);
    ParentsGate* gate = test::OpenCheck(game.Get());
    ASSERT_TRUE(gate);
    const std::vector<int> asked = gate->Asked();
    Mash(3.0);
    gate = test::OpenCheck(game.Get());
    ASSERT_TRUE(gate) << "keys closed the check";
    EXPECT_EQ(gate->Asked(), asked);
    EXPECT_FALSE(game.Get().Find("SettingsCanvas"));
    // The check still opens the settings for a parent.
    test::PassParentsCheck(game);
    EXPECT_TRUE(game.Get().Find("SettingsCanvas"));
}

// The window closed in the middle of the settings: nothing of them is written.
TEST(WindowClosed, SettingsLeftOpenAreNotSaved) {
    DataFeed::ResetForTests();
    test::ScratchDir dir;
    const auto prefsFile = dir.Path() / "preferences.json";
    {
        SessionOptions options;
        options.prefs = prefsFile;
        test::TestGame game(options);
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene("menu"));
        test::TapNamed(game, "SettingsButton", 2.1);
        test::PassParentsCheck(game);
        ASSERT_TRUE(game.Get().Find("SettingsCanvas"));
        test::TapNamed(game, "halloweenUI");
        EXPECT_FALSE(game.Get().Find("halloweenUI")->Get<CheckBox>()->isOn);
    }  // closed: the session ends as Run returns when the window closes
    if (std::filesystem::exists(prefsFile)) {
        std::ifstream in(prefsFile);
        const auto stored = nlohmann::json::parse(in);
        EXPECT_NE(stored.value("HALLOWEEN", 1), 0) << stored.dump();
    }
    DataFeed::ResetForTests();
}

}  // namespace
}  // namespace ff
