// Two runs of the game in one process: each session has a state of its own, so what the
// parents choose there and what one scene hands the next stay in the run they happened in.
#include <gtest/gtest.h>

#include "ParentsRun.h"
#include "TestGame.h"
#include "catalogue/DAL.h"
#include "catalogue/GameState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

// The themes on with nothing chosen, out of Halloween's season.
constexpr const char* kEveryTheme = R"("cakepop","lollipop","icecream","general")";

void StartOn(test::TestGame& game, const std::string& scene) {
    ASSERT_TRUE(game.Start()) << game.startError;
    ASSERT_TRUE(game.RunUntilScene(scene));
}

TEST(GameStateTest, AThemeAParentSwitchesOffInOneSessionStaysOnInTheOther) {
    test::TestGame first, second;
    StartOn(first, "menu");
    StartOn(second, "menu");
    ASSERT_EQ(first.State().predicate, kEveryTheme);

    test::TapNamed(first, "SettingsButton", 2.1);
    test::PassParentsCheck(first);
    test::TapNamed(first, "cakepopUI");
    test::TapNamed(first, "SettingsDone");
    second.Run(1.0);

    EXPECT_FALSE(first.State().includeCakePop);
    EXPECT_EQ(first.State().predicate, R"("lollipop","icecream","general")");
    EXPECT_TRUE(second.State().includeCakePop);
    EXPECT_EQ(second.State().predicate, kEveryTheme);
    // The other session's panel still shows the theme on.
    test::TapNamed(second, "SettingsButton", 2.1);
    test::PassParentsCheck(second);
    EXPECT_TRUE(second.Get().Find("cakepopUI")->Get<CheckBox>()->isOn);
}

TEST(GameStateTest, WhatAScenePassesOnStaysInItsOwnSession) {
    SessionOptions wideScreen;
    wideScreen.scene = "scene2";
    wideScreen.size = {{1280, 720}};
    SessionOptions squareScreen;
    squareScreen.scene = "scene3";
    squareScreen.size = {{1024, 768}};
    test::TestGame wide(wideScreen), square(squareScreen);
    StartOn(wide, "scene2");
    StartOn(square, "scene3");
    // Frames of the two interleave, as they would if one process drove both.
    for (int i = 0; i < 60; ++i) {
        wide.Session().Step();
        square.Session().Step();
    }

    EXPECT_EQ(wide.State().currentScene, "scene2");
    EXPECT_EQ(square.State().currentScene, "scene3");
    const float wideHalf = wide.Get().MainCamera()->HalfWidth();
    const float squareHalf = square.Get().MainCamera()->HalfWidth();
    ASSERT_NE(wideHalf, squareHalf);
    // Each controller put its members' waiting edge at its own screen's left.
    EXPECT_NEAR(wide.State().leftX, 0.6f - wideHalf, 1e-5f);
    EXPECT_NEAR(square.State().leftX, 0.6f - squareHalf, 1e-5f);
    EXPECT_EQ(wide.State().objCount, 5);
    EXPECT_EQ(square.State().objCount, 5);
    // Each has marked the one set it drew, in its own catalogue.
    EXPECT_NE(wide.State().data_table, square.State().data_table);
    EXPECT_EQ(DAL::getSortedResults(wide.State(), "DISPLAYED=True").size(), 1u);
    EXPECT_EQ(DAL::getSortedResults(square.State(), "DISPLAYED=True").size(), 1u);
}

}  // namespace
}  // namespace ff
