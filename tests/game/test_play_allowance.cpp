// The day's play-time allowance: counted across launches with its day, renewed on a later
// day (also one that begins during play), never renewed by a clock set back, read safely
// from a damaged file, and ended by goodnight from the menu as from a scene, where a
// parent chooses to end for the day or to give ten more minutes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ParentsRun.h"
#include "ScratchDir.h"
#include "TestGame.h"
#include "catalogue/GameState.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/SharedPrefSettings.h"
#include "menu/Goodnight.h"
#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"

namespace ff {
namespace {

using nlohmann::json;

constexpr double kMinute = 60.0;

std::int32_t Day(const char* date) {
    return PlayTimeLimit::DayOf(*ParseLocalDate(date));
}

TEST(PlayDay, DaysAreOrderedNumbersAndOnlyRealDatesCount) {
    EXPECT_EQ(Day("2026-03-14T23:59:59"), 20260314);
    EXPECT_LT(Day("2026-12-31"), Day("2027-01-01"));
    struct Case {
        std::int32_t day;
        bool real;
    };
    for (const Case c : {Case{20260314, true}, Case{20240229, true}, Case{20250229, false},
                         Case{20260431, false}, Case{20261301, false}, Case{20260300, false},
                         Case{0, false}, Case{-20260314, false}, Case{123, false}})
        EXPECT_EQ(PlayTimeLimit::IsDay(c.day), c.real) << c.day;
}

// What is left of a 15-minute allowance after going on from a count saved for a day.
TEST(PlayDay, ASavedCountGoesOnTheSameDayAndNeverGrowsBackwards) {
    struct Case {
        const char* name;
        std::int32_t savedDay;
        double savedSeconds;
        double playedAfter;  // what counts at once
    };
    const std::int32_t today = 20260314;
    const std::vector<Case> cases = {
        {"the same day", today, 600, 600},
        {"a later day", 20260313, 900, 0},
        {"a clock set back a day", 20260315, 900, 900},
        {"a clock set back a year", 20270314, 120, 120},
    };
    for (const auto& c : cases) {
        GameState state;
        state.playMinutes = 15;
        PlayTimeLimit::Resume(state, c.savedDay, c.savedSeconds, today, 100.0);
        EXPECT_DOUBLE_EQ(PlayTimeLimit::Played(state, 100.0), c.playedAfter) << c.name;
        EXPECT_EQ(state.playDay, std::max(today, c.savedDay)) << c.name;
        EXPECT_LE(15 * kMinute - PlayTimeLimit::Played(state, 100.0), 15 * kMinute) << c.name;
        // Back at the saved day's date, nothing is renewed either.
        EXPECT_FALSE(PlayTimeLimit::RenewIfNewDay(state, std::min(today, c.savedDay), 200.0));
    }
}

TEST(PlayDay, TenMoreMinutesLeaveTenMinutesFromThen) {
    for (const std::int32_t limit : {15, 30, 60}) {
        GameState state;
        state.playMinutes = limit;
        PlayTimeLimit::Restart(state, 20260314, 0.0);
        const double up = limit * kMinute + 45;  // goodnight has shown for a while
        ASSERT_TRUE(PlayTimeLimit::TimeIsUp(state, up));
        PlayTimeLimit::GiveMore(state, up);
        EXPECT_FALSE(PlayTimeLimit::TimeIsUp(state, up + 10 * kMinute - 1)) << limit;
        EXPECT_TRUE(PlayTimeLimit::TimeIsUp(state, up + 10 * kMinute)) << limit;
    }
}

// Stored values that are damaged are logged; none of them gives more than the limit.
TEST(PlayDay, DamagedSavedValuesReadSafely) {
    struct Case {
        json saved;
        double played;
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {json::object(), 0, ""},
        {{{"PLAYDAY", 20260314}, {"PLAYSECONDS", 300}}, 300, ""},
        {{{"PLAYDAY", 20261399}, {"PLAYSECONDS", 300}}, 300, "play day 20261399 is no date"},
        {{{"PLAYDAY", 0}, {"PLAYSECONDS", 300}}, 300, "play day 0 is no date"},
        {{{"PLAYDAY", 20260314}, {"PLAYSECONDS", -40}}, 0, "-40 seconds is below zero"},
        {{{"PLAYSECONDS", 2000000000}}, 2000000000, ""},
    };
    for (const auto& c : cases) {
        test::ScratchDir dir;
        const auto file = dir.Path() / "p.json";
        std::ofstream(file) << c.saved.dump();
        Log log;
        log.Capture(true);
        PreferenceStore store(file, log);
        GameState state;
        state.playMinutes = 15;
        SharedPrefSettings::GetPlayTime(state, store, log, 20260314, 5.0);
        EXPECT_DOUBLE_EQ(PlayTimeLimit::Played(state, 5.0), c.played) << c.saved;
        EXPECT_EQ(state.playDay, 20260314) << c.saved;
        bool logged = false;
        for (const auto& line : log.Lines())
            logged = logged || (*c.logLine && line.find(c.logLine) != std::string::npos);
        EXPECT_EQ(logged, *c.logLine != 0) << c.saved;
    }
}

// ---- the game, run headless on a preference file ---------------------------

class AllowanceTest : public ::testing::Test {
  protected:
    std::unique_ptr<test::TestGame> Launch(const char* date) {
        SessionOptions options;
        options.prefs = file;
        options.date = date;
        auto game = std::make_unique<test::TestGame>(options);
        EXPECT_TRUE(game->Start()) << game->startError;
        // Start-up ends on the menu, or at once on goodnight when no time is left.
        for (int frame = 0; frame < 300 && !OnMenuOrGoodnight(*game); ++frame) game->Run(1.0 / 60);
        EXPECT_TRUE(OnMenuOrGoodnight(*game)) << date;
        return game;
    }
    static bool OnMenuOrGoodnight(test::TestGame& game) {
        const std::string& scene = game.Get().ActiveSceneName();
        return scene == "menu" || scene == "goodnight";
    }
    void Write(const json& values) { std::ofstream(file) << values.dump(); }
    json Stored() const {
        std::ifstream in(file);
        return json::parse(in);
    }
    static bool LogMentions(test::TestGame& game, const std::string& part) {
        for (const auto& line : game.Get().GetLog().Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Runs `minutes` on the menu; says whether goodnight came.
    static bool GoodnightWithin(test::TestGame& game, double minutes) {
        return game.RunUntilScene("goodnight", minutes * kMinute);
    }

    test::ScratchDir dir;
    std::filesystem::path file = dir.Path() / "preferences.json";
};

// Three launches of one day share its fifteen minutes (the first starts with twelve of them
// played); the next day has fifteen of its own.
TEST_F(AllowanceTest, TheDaysPlayIsCountedAcrossLaunchesAndRenewedTheNextDay) {
    Write({{"PLAYMINUTES", 15}, {"PLAYDAY", 20260314}, {"PLAYSECONDS", 12 * 60}});
    {
        auto morning = Launch("2026-03-14T09:00:00");
        EXPECT_FALSE(GoodnightWithin(*morning, 1));
    }
    EXPECT_EQ(Stored()["PLAYDAY"], 20260314);
    EXPECT_NEAR(Stored()["PLAYSECONDS"].get<int>(), 13 * 60, 1);  // saved as the game ends
    {
        auto noon = Launch("2026-03-14T12:30:00");
        EXPECT_FALSE(GoodnightWithin(*noon, 1));
    }
    {
        auto evening = Launch("2026-03-14T18:00:00");
        const double start = evening->Get().Time();
        ASSERT_TRUE(GoodnightWithin(*evening, 2));  // the idle menu ends the day
        EXPECT_NEAR(evening->Get().Time() - start, kMinute, 1);
        EXPECT_TRUE(LogMentions(*evening, "from the menu"));
    }
    {
        auto nextDay = Launch("2026-03-15T08:00:00");
        EXPECT_FALSE(GoodnightWithin(*nextDay, 2));
        EXPECT_NEAR(PlayTimeLimit::Played(nextDay->State(), nextDay->Get().Time()), 2 * kMinute, 1);
    }
    EXPECT_EQ(Stored()["PLAYDAY"], 20260315);
    EXPECT_LE(Stored()["PLAYSECONDS"].get<int>(), 2 * 60 + 1);
    EXPECT_EQ(Stored()["PLAYMINUTES"], 15);
}

TEST_F(AllowanceTest, ADayThatBeginsDuringPlayBringsAFreshAllowance) {
    Write({{"PLAYMINUTES", 15}, {"PLAYDAY", 20260314}, {"PLAYSECONDS", 14 * 60}});
    auto game = Launch("2026-03-14T23:59:30");
    game->Run(30);
    game->Get().SetCalendar(
        std::make_unique<FixedCalendar>(*ParseLocalDate("2026-03-15T00:00:00")));
    game->Run(0.1);
    EXPECT_TRUE(LogMentions(*game, "A new day"));
    EXPECT_EQ(Stored()["PLAYDAY"], 20260315);
    EXPECT_FALSE(GoodnightWithin(*game, 3));
    EXPECT_LT(PlayTimeLimit::Played(game->State(), game->Get().Time()), 4 * kMinute);
    EXPECT_EQ(Stored()["PLAYDAY"], 20260315);
}

TEST_F(AllowanceTest, AClockSetBackGivesNoMoreTime) {
    Write({{"PLAYMINUTES", 15}, {"PLAYDAY", 20260315}, {"PLAYSECONDS", 15 * 60}});
    auto game = Launch("2026-03-14T10:00:00");
    EXPECT_TRUE(LogMentions(*game, "before the day 20260315"));
    ASSERT_TRUE(GoodnightWithin(*game, 0.2));
    EXPECT_EQ(Stored()["PLAYDAY"], 20260315);
}

TEST_F(AllowanceTest, WithTheLimitOffNothingEndsAndNothingIsCounted) {
    Write({{"PLAYMINUTES", 0}, {"PLAYDAY", 20260314}, {"PLAYSECONDS", 99999}});
    auto game = Launch("2026-03-14T10:00:00");
    EXPECT_FALSE(GoodnightWithin(*game, 20));
    EXPECT_EQ(Stored()["PLAYSECONDS"], 99999);
}

// The menu keeps a parent's open settings; goodnight comes once they are closed.
TEST_F(AllowanceTest, GoodnightWaitsForAParentInTheSettings) {
    Write({{"PLAYMINUTES", 15}, {"PLAYDAY", 20260314}, {"PLAYSECONDS", 14 * 60}});
    auto game = Launch("2026-03-14T10:00:00");
    test::TapNamed(*game, "SettingsButton", 2.1);
    test::PassParentsCheck(*game);
    test::TapNamed(*game, "musicUI");
    game->Run(2 * kMinute);
    EXPECT_EQ(game->Get().ActiveSceneName(), "menu");
    test::TapNamed(*game, "SettingsDone");
    ASSERT_TRUE(GoodnightWithin(*game, 0.1));
    EXPECT_EQ(Stored()["MUSIC"], 0);
}

struct ChoiceCase {
    const char* button;
    bool quits;
};

TEST_F(AllowanceTest, AfterTheCheckAParentEndsTheDayOrGivesTenMoreMinutes) {
    for (const ChoiceCase c :
         {ChoiceCase{"EndTodayButton", true}, ChoiceCase{"MoreTimeButton", false}}) {
        Write({{"PLAYMINUTES", 30}, {"PLAYDAY", 20260314}, {"PLAYSECONDS", 30 * 60}});
        {
            auto game = Launch("2026-03-14T19:00:00");
            ASSERT_TRUE(GoodnightWithin(*game, 0.2));
            EXPECT_FALSE(game->Get().Find("GoodnightChoice")) << c.button;
            test::TapNamed(*game, "WakeButton", 2.1);
            test::PassParentsCheck(*game);
            ASSERT_TRUE(game->Get().Find("GoodnightChoice")) << c.button;
            test::TapNamed(*game, c.button);
            EXPECT_EQ(game->Get().QuitRequested(), c.quits) << c.button;
            if (!c.quits) {
                ASSERT_TRUE(game->RunUntilScene("menu", 1.0));
                EXPECT_FALSE(GoodnightWithin(*game, 2));
            }
        }
        // The next launch today knows what is left: nothing, or the rest of the ten minutes.
        auto again = Launch("2026-03-14T19:30:00");
        EXPECT_EQ(GoodnightWithin(*again, 0.2), c.quits) << c.button;
        if (!c.quits) {
            EXPECT_FALSE(GoodnightWithin(*again, 7.5));
            EXPECT_TRUE(GoodnightWithin(*again, 1.5));
        }
    }
}

// Left open, the choice closes by itself, and goodnight stays.
TEST_F(AllowanceTest, AnUnansweredChoiceClosesAndGoodnightStays) {
    Write({{"PLAYMINUTES", 15}, {"PLAYDAY", 20260314}, {"PLAYSECONDS", 15 * 60}});
    auto game = Launch("2026-03-14T19:00:00");
    ASSERT_TRUE(GoodnightWithin(*game, 0.2));
    test::TapNamed(*game, "WakeButton", 2.1);
    test::PassParentsCheck(*game);
    game->Run(Goodnight::kChoiceWaits + 1);
    EXPECT_FALSE(game->Get().Find("GoodnightChoice"));
    EXPECT_EQ(game->Get().ActiveSceneName(), "goodnight");
}

}  // namespace
}  // namespace ff
