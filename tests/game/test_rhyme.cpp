// The rhyme scenes run headless over the real scene files: the label's timetable
// and the next scene's load, the logs of the variants, the wide-screen correction,
// the zoom on each finger, the drawing orders, and the finger's swing and jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <optional>

#include "TestGame.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DataTable.h"
#include "catalogue/FamilyTexts.h"
#include "catalogue/GameState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"
#include "rhyme/RhymeControllerBase.h"

namespace ff {
namespace {

// The step the tests count in: they allow an event to come up to one frame late, and stop one
// frame short when they need the state just before it.
constexpr double kFrame = 1.0 / 60.0;
const char* const kAnswer = "HERE I AM, HERE I AM, HOW DO YOU DO?";

struct LabelState {
    // Record stores here the time it read the label, so it is the first frame that shows a change,
    // not the moment the change was due.
    double time;  // seconds from the scene's start
    std::string text;
    int size;
    TextAlign align;
};

// One rhyme scene of the real game, reached from start-up with the scene
// loaded in place of the menu.
class RhymeRun {
  public:
    // The same seed is used unless a test passes another, which keeps the random choices of a run
    // repeatable. The checks here are EXPECT because a fatal gtest assertion cannot be used in a
    // constructor.
    explicit RhymeRun(const std::string& scene, std::uint64_t seed = 1,
                      std::pair<int, int> screen = {1280, 720}) {
        SessionOptions options;
        options.scene = scene;
        options.seed = seed;
        options.size = screen;
        game = std::make_unique<test::TestGame>(options);
        EXPECT_TRUE(game->Start()) << game->startError;
        EXPECT_TRUE(game->RunUntilScene(scene));
        start = game->Get().Time();
    }
    // Loads the scene again (after the test changed the shared state).
    void Reload(const std::string& scene) {
        // The start is read after one stepped frame, so Elapsed() is zero when this returns and
        // that frame is not counted. Fetch Controller() again afterwards, as the log test does,
        // since the load makes a new scene.
        game->Get().LoadScene(scene);
        game->Session().Step();
        start = game->Get().Time();
    }
    // The game's clock has already run through start-up when the scene is reached, so timetable
    // times are compared with this difference and not with the clock itself.
    double Elapsed() { return game->Get().Time() - start; }
    GameState& State() { return game->State(); }
    void Step() { game->Session().Step(); }
    // Runs frames until `seconds` from the scene's start have passed.
    void RunTo(double seconds) {
        while (Elapsed() < seconds - 1e-6) Step();
    }
    // Asks for the base type, so one helper serves the plain, funkey and egg break scenes. The
    // reference belongs to an object of the loaded scene and must not be used after a Reload.
    RhymeControllerBase& Controller() {
        auto object = game->Get().Find("RhymeController");
        EXPECT_TRUE(object);
        return *object->Get<RhymeControllerBase>();
    }
    ObjectRef Find(const std::string& name) { return game->Get().Find(name); }
    Runtime& Get() { return game->Get(); }
    double start = 0;

  private:
    std::unique_ptr<test::TestGame> game;
};

// The label's changes and the time of the next scene's load, frame by frame.
struct Timeline {
    std::vector<LabelState> label;
    std::optional<double> nextScene;
};

// Steps the scene until another one replaces it or `until` is reached, keeping a label state only
// when text, size or alignment differs from the last one kept. If no load happens in time,
// nextScene stays empty and the caller has to check for that.
Timeline Record(RhymeRun& run, double until) {
    Timeline timeline;
    auto snapshot = [&](double time) {
        auto object = run.Find("Lyrics");
        if (!object) return;
        auto* label = object->Get<TextLabel>();
        LabelState now{time, label->Text(), label->FontSize(), label->Alignment()};
        if (timeline.label.empty() || timeline.label.back().text != now.text ||
            timeline.label.back().size != now.size || timeline.label.back().align != now.align)
            timeline.label.push_back(now);
    };
    // The opening state is taken before any frame is stepped, so the title counts as shown at
    // exactly 0.
    snapshot(0.0);
    while (run.Elapsed() < until && !timeline.nextScene) {
        // The name is copied and the controller held before the step, so both can be compared with
        // what is there after it.
        const std::string before = run.Get().ActiveSceneName();
        auto controller = run.Find("RhymeController");
        run.Step();
        // The controller is compared as well as the name because loading the same scene again
        // would leave the name unchanged. Leaving before the snapshot keeps the new scene's label
        // out of the timeline.
        if (run.Find("RhymeController") != controller || run.Get().ActiveSceneName() != before) {
            timeline.nextScene = run.Elapsed();
            break;
        }
        snapshot(run.Elapsed());
    }
    return timeline;
}

struct Expected {
    double time;
    std::string text;
    int size;
    TextAlign align;
};

// Builds the twelve states a run must show: the title, a call and an answer for five members, and
// the cleared label. With title and turn both 8.3, the third member (i = 2) is called at 24.9 and
// answered at 29.2, and the label is cleared at 49.8.
std::vector<Expected> ExpectedLabel(double title, double turn) {
    std::vector<Expected> out{{0.0, "FINGER FAMILY", 40, TextAlign::MiddleCenter}};
    for (int i = 0; i < 5; ++i) {
        double call = title + turn * i;
        out.push_back(
            {call, std::string(kLyrics[static_cast<size_t>(i)]), 29, TextAlign::MiddleRight});
        out.push_back({call + 4.3, kAnswer, 29, TextAlign::MiddleCenter});
    }
    out.push_back({title + 5 * turn, "", 29, TextAlign::MiddleCenter});
    return out;
}

struct SceneTimes {
    const char* scene;
    double title;
    double turn;
    double nextScene;
};

class RhymeTimetable : public ::testing::TestWithParam<SceneTimes> {};

TEST_P(RhymeTimetable, LabelAndNextSceneFollowTheTimetableToTheFrame) {
    const SceneTimes& times = GetParam();
    RhymeRun run(times.scene);
    // Recording goes on a second past the expected load, so a load that is slightly late is still
    // measured and reported with its time instead of as missing.
    Timeline timeline = Record(run, times.nextScene + 1.0);
    std::vector<Expected> expected = ExpectedLabel(times.title, times.turn);
    // Fatal, because the loop below indexes both lists by the same i. A label that flickered or
    // skipped a state fails here.
    ASSERT_EQ(timeline.label.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text + " at " + std::to_string(expected[i].time));
        EXPECT_EQ(timeline.label[i].text, expected[i].text);
        EXPECT_EQ(timeline.label[i].size, expected[i].size);
        EXPECT_EQ(timeline.label[i].align, expected[i].align);
        // Each wait ends on the first frame after it has run out: never early.
        EXPECT_GE(timeline.label[i].time, expected[i].time - 1e-6);
        EXPECT_LE(timeline.label[i].time, expected[i].time + kFrame + 1e-6);
    }
    ASSERT_TRUE(timeline.nextScene.has_value());
    EXPECT_GE(*timeline.nextScene, times.nextScene - 1e-6);
    EXPECT_LE(*timeline.nextScene, times.nextScene + kFrame + 1e-6);
}

// In each scene the load follows the clearing of the label by 13.3 s: 8.3 + 5 * 8.3 = 49.8 and
// then 63.1 for the plain rhyme, 4.0 + 5 * 8.6 = 47.0 and then 60.3 for the other two.
INSTANTIATE_TEST_SUITE_P(Scenes, RhymeTimetable,
                         ::testing::Values(SceneTimes{"rhyme", 8.3, 8.3, 63.1},
                                           SceneTimes{"rhymeFunkey", 4.0, 8.6, 60.3},
                                           SceneTimes{"rhymeEggBreak", 4.0, 8.6, 60.3}),
                         [](const auto& info) { return std::string(info.param.scene); });

std::string LowerCategory(RhymeControllerBase& controller) {
    std::string category = controller.currentRowSet->GetText(kCategoryColumn);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    for (auto& c : category) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return category;
}

struct LogCase {
    const char* scene;
    const char* predicate;
    bool logsHalloweenTheme;
    bool logsCategory;
};

class RhymeLogs : public ::testing::TestWithParam<LogCase> {};

TEST_P(RhymeLogs, EachVariantWritesItsOwnLines) {
    const LogCase& c = GetParam();
    RhymeRun run(c.scene);
    run.State().predicate = c.predicate;
    // The constructor has already loaded the scene once under the starting predicate. Counting the
    // lines here leaves that first load's output out, so only what the reload writes is searched.
    const size_t before = run.Get().GetLog().Lines().size();
    run.Reload(c.scene);
    std::vector<std::string> lines(run.Get().GetLog().Lines().begin() + static_cast<long>(before),
                                   run.Get().GetLog().Lines().end());
    // Compares whole lines, so a longer line that merely contains the text does not count.
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    auto& controller = run.Controller();
    // Must be fatal: the next check and LowerCategory both dereference the row.
    ASSERT_NE(controller.currentRowSet, nullptr);
    EXPECT_TRUE(run.State().IsDisplayed(*controller.currentRowSet));
    EXPECT_EQ(has("halloween theme"), c.logsHalloweenTheme);
    EXPECT_EQ(has(LowerCategory(controller)), c.logsCategory);
}

INSTANTIATE_TEST_SUITE_P(Variants, RhymeLogs,
                         ::testing::Values(LogCase{"rhyme", "\"halloween\"", false, false},
                                           LogCase{"rhymeFunkey", "\"halloween\"", true, false},
                                           LogCase{"rhymeFunkey", "\"lollipop\"", false, false},
                                           LogCase{"rhymeEggBreak", "\"halloween\"", false, true},
                                           LogCase{"rhymeEggBreak", "\"icecream\"", false, true}),
                         [](const auto& info) {
                             std::string name =
                                 std::string(info.param.scene) + "_" + info.param.predicate;
                             // Predicates carry their own quotation marks, which gtest does not
                             // accept in a test name; "rhymeFunkey" with "\"lollipop\"" becomes
                             // rhymeFunkey_lollipop.
                             std::erase(name, '"');
                             return name;
                         });

struct ScreenCase {
    int width, height;
    float correction;
};

class RhymeCorrection : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RhymeCorrection, WideScreensMoveTheCalledMemberIn) {
    const ScreenCase& c = GetParam();
    RhymeRun run("rhyme", 1, {c.width, c.height});
    auto& controller = run.Controller();
    // The cases give the correction by width over height: none at 1.33 and 1.5, 0.7 at 1.6 and
    // 1.7, and 1.1 at 1.78. The 1700x1000 and 1500x1000 screens show that it is the shape that
    // counts and not one known resolution.
    EXPECT_FLOAT_EQ(controller.correction, c.correction);
    run.RunTo(8.3 + 0.6);  // dad called, his holder back in 0.5 s
    EXPECT_NEAR(controller.fingerSet->Position().x, run.State().leftX + c.correction, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, RhymeCorrection,
                         ::testing::Values(ScreenCase{1280, 720, 1.1f}, ScreenCase{1280, 800, 0.7f},
                                           ScreenCase{1024, 768, 0.0f},
                                           ScreenCase{1700, 1000, 0.7f},
                                           ScreenCase{1500, 1000, 0.0f}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

Sprite PictureOf(const ObjectRef& object) {
    return object->Get<SpriteRenderer>()->sprite;
}
int OrderOf(const ObjectRef& object) {
    return object->Get<SpriteRenderer>()->order;
}

TEST(RhymeScene, TitleFingersAndCallsShowTheSameFivePicturesInOrder) {
    RhymeRun run("rhyme");
    // A tenth of a second after dad's call, when the controller has made his holder the current
    // one, which the last check relies on.
    run.RunTo(8.3 + 0.1);
    auto& controller = run.Controller();
    for (size_t i = 0; i < 5; ++i) {
        // A row's member pictures lie in every second column from kFirstSpriteColumn on, hence the
        // step of two.
        Sprite member = controller.currentRowSet->GetSprite(kFirstSpriteColumn + 2 * i);
        ASSERT_TRUE(member);
        EXPECT_EQ(PictureOf(controller.fingerSets[i]), member) << i;
        EXPECT_EQ(PictureOf(controller.fingersOnHand[i]), member) << i;
    }
    EXPECT_EQ(controller.fingerSet.get(), controller.fingerSets[0]->Parent());
}

TEST(RhymeScene, QuickTitleCharactersAreOutOfViewWhenDadIsCalled) {
    for (const char* scene : {"rhymeFunkey", "rhymeEggBreak"}) {
        RhymeRun run(scene);
        // The last frame before the first call, the latest moment at which the title characters
        // may still be leaving.
        run.RunTo(4.0 - kFrame);
        auto& controller = run.Controller();
        // The view is taken as centred on x = 0, so its left edge is at -halfWidth. The check adds
        // 1.3 to the holder's x, so a margin to the right of its centre has to be outside too.
        const float halfWidth = run.Get().MainCamera()->HalfWidth();
        for (auto& picture : controller.fingerSets)
            EXPECT_LT(picture->Parent()->Position().x + 1.3f, -halfWidth) << scene;
    }
}

// The call times of the five members in the plain scene.
double CallTime(int member) {
    // The title and turn lengths of the "rhyme" row in the timetable, repeated here: member 4 is
    // called at 41.5 s. A change to that scene's timing has to be made in both places.
    return 8.3 + 8.3 * member;
}

TEST(RhymeScene, EachZoomTurnsTheFingerUprightIntoViewAndRaisesItsOrder) {
    RhymeRun run("rhyme");
    auto& controller = run.Controller();
    const float halfWidth = run.Get().MainCamera()->HalfWidth();
    // One row per zoom, one column per finger: the finger being shown is at 3, those already shown
    // stay at 2 and those still to come are at 1. At the third zoom that reads 2, 2, 3, 1, 1.
    const std::vector<std::vector<int>> orders = {
        {3, 1, 1, 1, 1}, {2, 3, 1, 1, 1}, {2, 2, 3, 1, 1}, {2, 2, 2, 3, 1}, {2, 2, 2, 2, 3}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("member " + std::to_string(i));
        const auto member = static_cast<size_t>(i);
        // The zoom begins with the answer, 4.3 s after the call, and takes 0.8 s, so member 0 is
        // checked at 13.4 s. RunTo can only go forward, so the members have to be visited in
        // order.
        run.RunTo(CallTime(i) + 4.3 + 0.8);  // the zoom's three tweens have ended
        const ObjectRef& hand = controller.RotateHand;
        const glm::vec3 zoom = controller.zoomPositions[member];
        EXPECT_NEAR(hand->Position().x, zoom.x, 1e-3);
        EXPECT_NEAR(hand->Position().y, zoom.y, 1e-3);
        EXPECT_NEAR(hand->LocalScale().x, 2.0f, 1e-4);
        // rotateAngle holds fractions of a full turn, so 0.25 would mean 90 degrees.
        EXPECT_NEAR(hand->RotationDegrees(), controller.rotateAngle[member].z * 360.0f, 0.5f);
        const ObjectRef& finger = controller.fingersOnHand[member];
        EXPECT_EQ(controller.currentFingerOnHand, finger);
        // The hand's turn has to cancel the finger's own lean on it, leaving the finger upright as
        // seen on screen.
        EXPECT_NEAR(finger->RotationDegrees(), 0.0f, 0.5f);
        EXPECT_LT(std::abs(finger->Position().x), halfWidth - 1.5f);
        // With 5 as half the view's height, the finger's centre must stay within 3.5 of the
        // middle, which leaves 1.5 for the finger itself.
        EXPECT_LT(std::abs(finger->Position().y), 5.0f - 1.5f);
        for (size_t f = 0; f < 5; ++f)
            EXPECT_EQ(OrderOf(controller.fingersOnHand[f]), orders[member][f]) << "finger " << f;
    }
    // The last turn ends at 49.8 s, when the label clears; the zoom-out takes 0.8 s more, and 0.1
    // s is added to be past it. The y check below is looser than the scale check because the hand
    // is already moving again.
    run.RunTo(CallTime(4) + 8.3 + 0.8 + 0.1);  // the last zoom-out has ended
    EXPECT_NEAR(controller.RotateHand->LocalScale().x, 1.0f, 1e-4);
    // The farewell's slide starts as the last zoom-out ends and takes over the move.
    EXPECT_NEAR(controller.RotateHand->Position().y, controller.handInitialPosition.y, 0.01);
}

// What the finger did in one member's answer, watched frame by frame.
struct FingerWatch {
    // Set by any frame whose scale differs from the resting one. This is how the test tells a jump
    // from a swing, since a swing must leave the scale alone.
    bool jumped = false;
    std::vector<std::pair<double, float>> angles;  // time from the animation's start
    std::vector<std::pair<double, bool>> atRestScale;
    glm::vec3 restPosition{0.0f};
    glm::vec3 endPosition{0.0f};
};

// Watches 2.5 s from the end of the member's zoom, for member 0 from 13.4 s to 15.9 s. That covers
// a jump's 2.1 s and the 0.3 s return to its place. Call it with rising members on one run,
// because time cannot go back.
FingerWatch WatchFinger(RhymeRun& run, int member) {
    auto& controller = run.Controller();
    const double begin = CallTime(member) + 4.3 + 0.8;  // the finger animation starts
    // One frame early, so that the resting scale and position are read before the animation
    // touches them and the first watched frame is at time 0.
    run.RunTo(begin - kFrame);
    const ObjectRef finger = controller.fingersOnHand[static_cast<size_t>(member)];
    const glm::vec3 restScale = finger->LocalScale();
    FingerWatch watch;
    watch.restPosition = finger->Position();
    while (run.Elapsed() < begin + 2.5 - 1e-6) {
        run.Step();
        const double t = run.Elapsed() - begin;
        const bool atRest = glm::all(glm::epsilonEqual(finger->LocalScale(), restScale, 1e-5f));
        if (!atRest) watch.jumped = true;
        watch.atRestScale.push_back({t, atRest});
        watch.angles.push_back({t, finger->RotationDegrees()});
    }
    watch.endPosition = finger->Position();
    return watch;
}

// Looks for the frame at exactly `t`, so `t` has to be a whole number of frames: 2.1 s is frame
// 126. A time between frames gives no value instead of a neighbour's.
std::optional<bool> AtRestAt(const FingerWatch& watch, double t) {
    for (auto& [time, atRest] : watch.atRestScale)
        if (std::abs(time - t) < 1e-6) return atRest;
    return std::nullopt;
}

std::optional<float> AngleAt(const FingerWatch& watch, double t) {
    for (auto& [time, angle] : watch.angles)
        if (std::abs(time - t) < 1e-6) return angle;
    return std::nullopt;
}

TEST(RhymeScene, TheFingerJumpsOrSwingsAndEndsAtRest) {
    int jumps = 0, swings = 0;
    // The seed decides which animation each answer gets. Further seeds are tried only while one
    // kind has not been seen, up to fifteen answers in all; the counts checked at the end fail the
    // test if a kind never came up.
    for (std::uint64_t seed = 1; seed <= 3 && (jumps == 0 || swings == 0); ++seed) {
        RhymeRun run("rhyme", seed);
        for (int member = 0; member < 5; ++member) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " member " + std::to_string(member));
            FingerWatch watch = WatchFinger(run, member);
            if (watch.jumped) {
                ++jumps;
                // The end test is strict: the step at exactly 2 s still jumps, the
                // next one (2.1 s) restores the scale at once and the place in 0.3 s.
                EXPECT_EQ(AtRestAt(watch, 2.0), std::optional<bool>(false));
                EXPECT_EQ(AtRestAt(watch, 2.1), std::optional<bool>(true));
                EXPECT_NEAR(watch.endPosition.x, watch.restPosition.x, 1e-4);
                EXPECT_NEAR(watch.endPosition.y, watch.restPosition.y, 1e-4);
            } else {
                ++swings;
                // Each swing is cut a frame short by the next one; the last ends upright.
                EXPECT_NEAR(AngleAt(watch, 0.6).value_or(99), 10.0f, 0.2f);
                EXPECT_NEAR(AngleAt(watch, 1.2).value_or(99), -20.0f, 0.2f);
                EXPECT_NEAR(AngleAt(watch, 1.8).value_or(99), 20.0f, 0.2f);
                EXPECT_NEAR(AngleAt(watch, 2.4).value_or(99), 0.0f, 1e-3f);
            }
        }
    }
    EXPECT_GT(jumps, 0);
    EXPECT_GT(swings, 0);
}

}  // namespace
}  // namespace ff
