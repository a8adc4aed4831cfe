// Every touch of a child gets an answer a child sees and hears: the rhyme's member
// under the finger whatever it is doing, the other answers the sweep found missing,
// and the sweep itself, over the real scenes run headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "ScratchDir.h"
#include "TapRun.h"
#include "TestGame.h"
#include "TouchSweep.h"
#include "platform/core/Color.h"

namespace ff {
namespace {

constexpr double kWindow = 0.6;
const glm::vec2 kDadZoomed{485.0f, 395.0f};  // the zoomed finger, on a 1024x768 screen

RunSetup RunOf(const std::string& scene, const test::ScratchDir& dir) {
    RunSetup setup;
    setup.scene = scene;
    setup.date = test::kTestDate;
    setup.assets = FF_ASSET_DIR;
    setup.trace = dir.Path() / "run.jsonl";
    return setup;
}

bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

bool Shows(const std::vector<TapTarget>& targets, const std::string& path) {
    return std::any_of(targets.begin(), targets.end(),
                       [&](const TapTarget& t) { return t.path == path; });
}

// Before his zoom, while the hand zooms in on him, in his jump or swing, and after it.
TEST(RhymeTouch, DadUnderTheFingerGigglesAndSparklesWhateverHeIsDoing) {
    test::ScratchDir dir;
    const RunSetup setup = RunOf("rhyme", dir);
    for (double moment : {13.0, 14.0, 15.0, 16.0}) {
        SCOPED_TRACE(moment);
        const RunRecord still = RunTo(setup, moment, std::nullopt, kWindow, true);
        ASSERT_TRUE(still.inScene);
        EXPECT_TRUE(Shows(still.targets, "RotateHand/dadTip/dadFinger"));
        const RunRecord tapped = RunTo(setup, moment, kDadZoomed, kWindow, false);
        EXPECT_TRUE(Has(tapped.sounds, "dadFinger toys/giggle_2"));
        EXPECT_FALSE(Has(still.sounds, "dadFinger"));
        EXPECT_NE(tapped.frames, still.frames);
    }
}

struct Events {
    std::vector<std::string> timetable;  // labels and scenes, with their times
    std::vector<std::string> answers;    // sounds of the touched member
};

Events RhymeEvents(const std::string& scene, const std::string& taps) {
    test::ScratchDir dir;
    SessionOptions options;
    options.scene = scene;
    options.size = std::make_pair(1024, 768);
    options.trace = dir.Path() / "trace.jsonl";
    if (!taps.empty()) {
        options.input = dir.Path() / "taps.txt";
        std::ofstream(*options.input) << taps;
    }
    {
        test::TestGame game(options);
        EXPECT_TRUE(game.Start());
        game.Run(75.0);  // into the next rhyme
    }
    Events events;
    std::ifstream in(*options.trace);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json e = nlohmann::json::parse(line);
        const std::string kind = e.value("ev", "");
        const std::string at = std::to_string(e.value("t", 0.0));
        if (kind == "audio" && e.value("object", "") == "dadFinger")
            events.answers.push_back(at);
        else if (kind != "log")
            events.timetable.push_back(at + " " + e.dump());
    }
    return events;
}

// The answers change nothing else the child sees or hears: every label at its time, the
// song, the next rhyme and its own timetable.
TEST(RhymeTouch, TapsOnTheCalledMemberLeaveTheTimetableAndTheNextRhymeAsTheyWere) {
    std::string taps;
    for (int t : {13, 14, 15, 16})
        taps += std::to_string(t) + " down 485 395\n" + std::to_string(t) + ".1 up 485 395\n";
    const Events still = RhymeEvents("rhyme", "");
    const Events tapped = RhymeEvents("rhyme", taps);
    EXPECT_TRUE(still.answers.empty());
    EXPECT_EQ(tapped.answers.size(), 4u);
    EXPECT_EQ(tapped.timetable, still.timetable);
}

struct AnswerCase {
    const char* scene;
    double moment;
    const char* target;  // the object tapped, as the sweep finds it on the screen
};

// What the sweep found without an answer, or without a sound: each now seen and heard.
TEST(TouchAnswers, WhatGotNoAnswerIsNowSeenAndHeard) {
    const std::vector<AnswerCase> cases = {
        {"rhymeEggBreak", 7.0, "RotateHand/momTip/momEgg"},   // an egg still whole
        {"rhymeEggBreak", 13.0, "RotateHand/dadTip/dadEgg"},  // dad out of his egg
        {"menu", 3.0, "Canvas/Title"},                        // a picture of the interface
        {"menu", 3.0, "Canvas/SettingsButton"},               // a parents' hold
        {"goodnight", 3.0, "Canvas/WakeButton"},
        {"scene2", 5.0, "CloudBig"},  // scenery that plays a sound but never hopped
    };
    test::ScratchDir dir;
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.target);
        const RunSetup setup = RunOf(c.scene, dir);
        const RunRecord still = RunTo(setup, c.moment, std::nullopt, kWindow, true);
        ASSERT_TRUE(still.inScene);
        const auto target = std::find_if(still.targets.begin(), still.targets.end(),
                                         [&](const TapTarget& t) { return t.path == c.target; });
        ASSERT_NE(target, still.targets.end());
        const RunRecord tapped = RunTo(setup, c.moment, target->point, kWindow, false);
        EXPECT_NE(tapped.frames, still.frames);
        EXPECT_NE(tapped.sounds, still.sounds);
    }
}

// The sweep over the rhyme's first member, and over the moments of a menu member's
// greeting hop, finds every touch answered.
TEST(TouchSweep, TheRhymeAndTheMenuLeaveNoTouchUnanswered) {
    test::ScratchDir dir;
    SweepOptions options;
    options.scenes = {"rhyme", "menu"};
    for (double t = 8.5; t < 17.0; t += 1.0) options.moments.push_back(t);
    options.date = test::kTestDate;
    options.assets = FF_ASSET_DIR;
    options.work = dir.Path();
    const SweepResult result = Sweep(options);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.moments, 18);
    EXPECT_GT(result.taps.size(), 150u);
    for (const TapResult& tap : result.taps)
        EXPECT_TRUE(tap.seen && tap.heard)
            << tap.scene << " " << tap.moment << " " << tap.target.path;
}

DrawItem Square(const SceneObject* object, float x, float y, float side, float alpha) {
    DrawItem item;
    item.kind = DrawItem::Kind::Fill;
    item.object = object;
    item.corners = {glm::vec2{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    item.bounds = {x, y, side, side};
    item.tint = Color{1.0f, 1.0f, 1.0f, alpha};
    return item;
}

// What the sweep taps: the front-most drawing at the point, never one that is all but clear.
TEST(TouchSweep, ThePointShowsTheFrontMostDrawingThatCanBeSeen) {
    test::TestRuntime world;
    const SceneObject* back = world.Get().CreateObject("back").get();
    const SceneObject* front = world.Get().CreateObject("front").get();
    const SceneObject* clear = world.Get().CreateObject("clear").get();
    const std::vector<DrawItem> items = {Square(back, 0, 0, 100, 1.0f),
                                         Square(front, 40, 40, 20, 1.0f),
                                         Square(clear, 0, 0, 100, 0.1f)};
    EXPECT_EQ(ShownAt(items, {50, 50}), front);
    EXPECT_EQ(ShownAt(items, {10, 10}), back);
    EXPECT_EQ(ShownAt(items, {150, 10}), nullptr);
}

}  // namespace
}  // namespace ff
