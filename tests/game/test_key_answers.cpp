// A child's key presses, through the real game run headless: each press answers like a
// touch on nothing (a sparkle and a sound where the last touch was, or anywhere before
// the first), a few times a second at most, and never works a control; every scene a
// child sees answers so, and leaves the touches on what answers by itself alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "ParentsRun.h"
#include "TestGame.h"
#include "ToyRun.h"
#include "behaviours/TouchSparkle.h"
#include "platform/core/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ui.h"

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
        if (root->Name() == "touchSparkle(Clone)") found.push_back(root);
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

// One scene a child sees, reached from start-up in place of the menu, with its answer
// to touches on nothing and keys counted from the trace.
class SceneAnswers : public test::ToyRun {
  public:
    explicit SceneAnswers(const std::string& scene) : ToyRun(scene) {}
    TouchSparkle* Answer() {
        ObjectRef holder = Find("TouchSparkles");
        return holder ? holder->Get<TouchSparkle>() : nullptr;
    }
    // The sparkle's sounds from `since` on.
    int Twinkles(double since) const {
        int count = 0;
        for (const auto& e : Events("audio", since))
            if (e.value("object", "") == "TouchSparkles" &&
                e.value("clip", "") == "fx/touch_twinkle" && e.value("mode", "") != "stop")
                ++count;
        return count;
    }
    // Sounds from `since` on of the objects that the scene's buttons call: a button
    // that worked would have clicked there.
    int ButtonSounds(double since) {
        std::vector<std::string> targets;
        for (const auto& root : Get().Roots()) CollectTargets(*root, targets);
        int count = 0;
        for (const auto& e : Events("audio", since))
            if (std::find(targets.begin(), targets.end(), e.value("object", "")) != targets.end())
                ++count;
        return count;
    }
    // The named part where a finger would find it, and where that is; "PlayArea/" a toy
    // in the play area.
    ObjectRef Reachable(const std::string& name, glm::vec2& at) {
        std::vector<ObjectRef> candidates;
        if (name == "PlayArea/") {
            if (ObjectRef area = Find("PlayArea"))
                candidates.assign(area->Children().begin(), area->Children().end());
        } else if (ObjectRef object = Find(name)) {
            candidates.push_back(object);
        }
        for (const auto& object : candidates) {
            if (auto* ui = object->Get<UiElement>()) {
                const ScreenRect r = ui->Rect();
                at = {r.x + r.w / 2, r.y + r.h / 2};
                return object;
            }
            at = Screen(object->Position());
            if (Get().WorldObjectAt(at) == object) return object;
        }
        return nullptr;
    }
    // The name of an interface picture or control over the point, if one is.
    std::string InterfaceAt(glm::vec2 at) {
        std::string found;
        for (const auto& root : Get().Roots()) FindInterface(*root, at, found);
        return found;
    }
    // Whether a parents' hold ring or the parents' check shows.
    bool ParentsControlShowing() {
        if (test::OpenCheck(Get())) return true;
        for (const char* ring : {"SettingsRing", "QuitRing", "WakeRing", "MoreGamesRing"})
            if (Find(ring)) return true;
        return Find("SettingsCanvas") || Find("QuitCanvas");
    }

  private:
    static void FindInterface(const SceneObject& object, glm::vec2 at, std::string& found) {
        if (!object.ActiveSelf()) return;
        auto* ui = object.Get<UiElement>();
        if (ui && (object.Get<Image>() || object.Get<Button>()) && ui->Rect().Contains(at))
            found = object.Name();
        for (const auto& child : object.Children()) FindInterface(*child, at, found);
    }
    static void CollectTargets(const SceneObject& object, std::vector<std::string>& out) {
        if (auto* button = object.Get<Button>())
            out.push_back(button->target ? button->target->Name() : object.Name());
        for (const auto& child : object.Children()) CollectTargets(*child, out);
    }
};

struct SceneCase {
    const char* scene;
    glm::vec2 empty;  // a point on nothing, as fractions of the screen from the top left
};

class SceneKeyAndTouch : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneKeyAndTouch, AKeyAndATouchOnNothingEachSparkleAndSoundOnceAndWorkNoControl) {
    const SceneCase& c = GetParam();
    SceneAnswers run(c.scene);
    ASSERT_TRUE(run.ok);
    run.Run(3.5);  // the scene buttons are in by 3 s
    Runtime& runtime = run.Get();
    TouchSparkle* answer = run.Answer();
    ASSERT_TRUE(answer) << c.scene << " has no answer to a touch on nothing";
    const double since = runtime.Time();
    const glm::vec2 screen = runtime.ScreenSize();
    const glm::vec2 empty = c.empty * screen;
    ASSERT_EQ(run.InterfaceAt(empty), "") << "the point is under the interface";
    ASSERT_FALSE(runtime.WorldObjectAt(empty)) << "the point is on a world object";

    // A key before any touch: anywhere on the screen.
    int answered = answer->Answered();
    auto sparkles = Sparkles(runtime).size();
    PressKey(runtime);
    run.Step();
    EXPECT_EQ(answer->Answered(), answered + 1);
    EXPECT_EQ(Sparkles(runtime).size(), sparkles + 1);
    EXPECT_EQ(run.Twinkles(since), 1);
    run.Run(0.5);

    // A touch on nothing: where the finger came down.
    answered = answer->Answered();
    sparkles = Sparkles(runtime).size();
    runtime.QueueInput({InputEvent::Kind::Down, 1, empty});
    run.Step();
    EXPECT_EQ(answer->Answered(), answered + 1);
    const auto after = Sparkles(runtime);
    ASSERT_EQ(after.size(), sparkles + 1);
    const glm::vec2 at = run.Screen(after.back()->Position());
    EXPECT_NEAR(at.x, empty.x, 1.0f);
    EXPECT_NEAR(at.y, empty.y, 1.0f);
    EXPECT_EQ(run.Twinkles(since), 2);
    runtime.QueueInput({InputEvent::Kind::Up, 1, empty});
    run.Run(1.0);

    EXPECT_EQ(answer->Answered(), answered + 1);
    EXPECT_EQ(run.Twinkles(since), 2);
    EXPECT_EQ(runtime.ActiveSceneName(), c.scene);
    EXPECT_TRUE(run.Events("scene", since).empty());
    EXPECT_TRUE(run.Events("quit", since).empty());
    EXPECT_TRUE(run.Events("url", since).empty());
    EXPECT_EQ(run.ButtonSounds(since), 0);
    EXPECT_FALSE(run.ParentsControlShowing());
}

// Every scene a child sees, the built-in menu of a damaged install among them.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneKeyAndTouch,
    ::testing::Values(SceneCase{"menu", {0.08f, 0.3f}}, SceneCase{"fallbackMenu", {0.5f, 0.15f}},
                      SceneCase{"popPlay", {0.85f, 0.1f}}, SceneCase{"peekaboo", {0.85f, 0.1f}},
                      SceneCase{"eggBreakGame", {0.08f, 0.9f}},
                      SceneCase{"goodnight", {0.2f, 0.55f}},
                      SceneCase{"eggFallGame", {0.85f, 0.1f}}, SceneCase{"rhyme", {0.1f, 0.5f}},
                      SceneCase{"rhymeEggBreak", {0.1f, 0.5f}},
                      SceneCase{"rhymeFunkey", {0.1f, 0.5f}}, SceneCase{"scene2", {0.5f, 0.3f}},
                      SceneCase{"scene3", {0.5f, 0.3f}}),
    [](const auto& info) { return std::string(info.param.scene); });

// What answers a touch by itself, or belongs to the parents, gets no sparkle on top.
struct AloneCase {
    const char* scene;
    const char* object;  // an interface part or a world object; "PlayArea/" a toy in it
    bool openCheck;      // the parents' check is opened first, and `object` is in it
};

class TouchesLeftAlone : public ::testing::TestWithParam<AloneCase> {};

TEST_P(TouchesLeftAlone, NoSparkleOnWhatAnswersByItself) {
    const AloneCase& c = GetParam();
    SceneAnswers run(c.scene);
    ASSERT_TRUE(run.ok);
    run.Run(3.5);
    Runtime& runtime = run.Get();
    TouchSparkle* answer = run.Answer();
    ASSERT_TRUE(answer);
    if (c.openCheck) {
        const glm::vec2 button = test::CentreOf(runtime, "WakeButton");
        runtime.QueueInput({InputEvent::Kind::Down, 1, button});
        run.Run(2.2);
        runtime.QueueInput({InputEvent::Kind::Up, 1, button});
        run.Run(0.2);
        ASSERT_TRUE(test::OpenCheck(runtime));
    }
    // Toys and the hand's eggs come in a while after the scene starts.
    ObjectRef target;
    glm::vec2 at{0.0f};
    run.RunUntil([&] { return (target = run.Reachable(c.object, at)) != nullptr; }, 10.0);
    ASSERT_TRUE(target) << c.object << " is not there for a finger to find";
    const int answered = answer->Answered();
    const auto sparkles = Sparkles(runtime).size();
    const double since = runtime.Time();
    runtime.QueueInput({InputEvent::Kind::Down, 2, at});
    run.Step();
    EXPECT_EQ(answer->Answered(), answered);
    EXPECT_EQ(Sparkles(runtime).size(), sparkles);
    EXPECT_EQ(run.Twinkles(since), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, TouchesLeftAlone,
    ::testing::Values(
        AloneCase{"menu", "Menu_dad", false}, AloneCase{"menu", "PlayButton", false},
        AloneCase{"menu", "SettingsButton", false}, AloneCase{"fallbackMenu", "ToyButton", false},
        AloneCase{"popPlay", "PlayArea/", false}, AloneCase{"popPlay", "HomeButton", false},
        AloneCase{"peekaboo", "Bush", false}, AloneCase{"peekaboo", "Box", false},
        AloneCase{"eggBreakGame", "dad_egg", false}, AloneCase{"eggBreakGame", "Sun", false},
        AloneCase{"goodnight", "WakeButton", false}, AloneCase{"goodnight", "GateShade", true},
        AloneCase{"goodnight", "GateKey3", true}),
    [](const auto& info) {
        std::string name = std::string(info.param.scene) + "_" + info.param.object;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The parents' controls in the menu: keys neither open the check nor answer it.
class MenuKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene("menu"));
        game.Run(1.0);
    }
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
        test::TapNamed(game, "cakepopUI");
        EXPECT_FALSE(game.Get().Find("cakepopUI")->Get<CheckBox>()->isOn);
    }  // closed: the session ends as Run returns when the window closes
    if (std::filesystem::exists(prefsFile)) {
        std::ifstream in(prefsFile);
        const auto stored = nlohmann::json::parse(in);
        EXPECT_NE(stored.value("CAKEPOP", 1), 0) << stored.dump();
    }
}

}  // namespace
}  // namespace ff
