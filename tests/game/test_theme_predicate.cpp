// The stored theme choice: the five toggles the preference file holds and the category
// predicate built from them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/CharacterSets.h"
#include "catalogue/DAL.h"
#include "catalogue/DataTable.h"
#include "catalogue/GameState.h"
#include "catalogue/Season.h"
#include "catalogue/SharedPrefSettings.h"
#include "catalogue/ThemePredicate.h"
#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Random.h"

namespace ff {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A fresh preference file in a folder of the test's own, and a game state of the test's own.
class ThemeTest : public ::testing::Test {
  protected:
    void SetUp() override { log.Capture(true); }

    void WriteFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    void SetToggles(bool cakePop, bool halloween, bool lollipop, bool iceCream, bool general) {
        state.includeCakePop = cakePop;
        state.includeHalloween = halloween;
        state.includeLollipop = lollipop;
        state.includeIceCream = iceCream;
        state.includeGeneral = general;
    }

    std::vector<bool> Toggles() const {
        return {state.includeCakePop, state.includeHalloween, state.includeLollipop,
                state.includeIceCream, state.includeGeneral};
    }

    test::ScratchDir scratch;
    fs::path file = scratch.Path() / "preferences.json";
    Log log;
    GameState state;
};

TEST_F(ThemeTest, KeysAreTheStoredNames) {
    EXPECT_EQ(SharedPrefSettings::cakePop, "CAKEPOP");
    EXPECT_EQ(SharedPrefSettings::halloween, "HALLOWEEN");
    EXPECT_EQ(SharedPrefSettings::lollipop, "LOLLIPOP");
    EXPECT_EQ(SharedPrefSettings::iceCream, "ICECREAM");
    EXPECT_EQ(SharedPrefSettings::general, "GENERAL");
}

// Halloween's sets frighten small children out of its season, so with nothing chosen it is
// on only in October and November; every other theme is on.
TEST_F(ThemeTest, FirstRunTurnsEveryThemeOnAndHalloweenOnlyInItsSeason) {
    PreferenceStore store(file, log);
    SharedPrefSettings::GetSharedPrefs(state, store, log);
    EXPECT_THAT(Toggles(), ElementsAre(true, false, true, true, true));
    const std::string allButHalloween = R"("cakepop","lollipop","icecream","general")";
    EXPECT_EQ(BuildThemePredicate(state, log), allButHalloween);
    EXPECT_EQ(state.predicate, allButHalloween);
    EXPECT_THAT(log.Lines(), ElementsAre(allButHalloween));
}

// The theme in force on each date, with nothing stored, a stored 1 and a stored 0, as the
// start-up reads it from the calendar.
TEST_F(ThemeTest, HalloweenWithoutAChoiceFollowsTheCalendar) {
    struct Case {
        const char* date;
        bool unchosen;
    };
    const std::vector<Case> cases = {
        {"2026-01-15", false},          {"2026-03-14", false}, {"2026-09-30T23:59:59", false},
        {"2026-10-01T00:00:00", true},  {"2026-10-31", true},  {"2026-11-30T23:59:59", true},
        {"2026-12-01T00:00:00", false}, {"2027-06-01", false},
    };
    for (const auto& c : cases) {
        for (const int stored : {-1, 1, 0}) {
            PreferenceStore store({}, log);
            if (stored >= 0) store.SetInt("HALLOWEEN", stored);
            GameState fresh;
            ApplySeason(fresh, ParseLocalDate(c.date)->tm_mon + 1, log);
            SharedPrefSettings::GetSharedPrefs(fresh, store, log);
            const bool expected = stored < 0 ? c.unchosen : stored == 1;
            EXPECT_EQ(fresh.includeHalloween, expected) << c.date << " stored " << stored;
        }
    }
}

// A parent saving the settings in October, Halloween untouched, leaves no choice behind, so
// Halloween ends with its season; a box a parent turns off in its season is kept as 0.
TEST_F(ThemeTest, HalloweenOnByItsSeasonAloneIsNotStored) {
    PreferenceStore store({}, log);
    GameState october;
    ApplySeason(october, 10, log);
    SharedPrefSettings::GetSharedPrefs(october, store, log);
    ASSERT_TRUE(october.includeHalloween);
    SharedPrefSettings::SetSharedPrefs(october, store);
    EXPECT_FALSE(store.HasKey("HALLOWEEN"));
    EXPECT_EQ(store.GetInt("CAKEPOP", 9), 1);

    GameState january;
    ApplySeason(january, 1, log);
    SharedPrefSettings::GetSharedPrefs(january, store, log);
    EXPECT_FALSE(january.includeHalloween);

    october.includeHalloween = false;
    SharedPrefSettings::SetSharedPrefs(october, store);
    EXPECT_EQ(store.GetInt("HALLOWEEN", 9), 0);
}

// A stored 1 is on and 0 off; any other value is logged and read as on, and stays in the
// file until a parent changes that theme.
TEST_F(ThemeTest, StrangeValuesReadAsOnAndStayUntilChanged) {
    WriteFile(R"({"CAKEPOP": 2, "HALLOWEEN": 0, "LOLLIPOP": 1, "ICECREAM": -1})");
    PreferenceStore store(file, log);
    SharedPrefSettings::GetSharedPrefs(state, store, log);
    EXPECT_THAT(Toggles(), ElementsAre(true, false, true, true, true));  // GENERAL is missing
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("\"CAKEPOP\" is 2, which is neither on (1) nor off (0)"));
    EXPECT_THAT(log.Lines()[1], HasSubstr("\"ICECREAM\" is -1"));

    state.includeIceCream = false;
    SharedPrefSettings::SetSharedPrefs(state, store);
    EXPECT_EQ(store.GetInt("CAKEPOP", 9), 2);
    EXPECT_EQ(store.GetInt("ICECREAM", 9), 0);
    EXPECT_EQ(store.GetInt("GENERAL", 9), 1);
}

TEST_F(ThemeTest, PredicateFromToggles) {
    struct Case {
        std::vector<bool> toggles;
        const char* predicate;
    };
    const std::vector<Case> cases = {
        {{true, true, true, true, true},
         R"("cakepop","halloween","lollipop","icecream","general")"},
        {{false, false, false, true, false}, R"("icecream")"},
        {{true, false, false, false, true}, R"("cakepop","general")"},
        {{false, true, true, false, false}, R"("halloween","lollipop")"},
        {{false, false, false, false, false}, R"("general")"},
    };
    for (const auto& c : cases) {
        const auto& t = c.toggles;
        SetToggles(t[0], t[1], t[2], t[3], t[4]);
        Log caseLog;
        caseLog.Capture(true);
        EXPECT_EQ(BuildThemePredicate(state, caseLog), c.predicate);
        EXPECT_EQ(state.predicate, c.predicate);
        EXPECT_THAT(caseLog.Lines(), ElementsAre(c.predicate));
    }
}

TEST_F(ThemeTest, NoThemeOnStoresZerosAndFallsBackToGeneral) {
    {
        PreferenceStore store(file, log);
        SetToggles(false, false, false, false, false);
        SharedPrefSettings::SetSharedPrefs(state, store);  // stored before the predicate is built
        EXPECT_EQ(BuildThemePredicate(state, log), R"("general")");
        EXPECT_TRUE(state.includeGeneral);
        for (const auto* key : {"CAKEPOP", "LOLLIPOP", "ICECREAM", "GENERAL"})
            EXPECT_EQ(store.GetInt(key, 9), 0) << key;
        EXPECT_FALSE(store.HasKey("HALLOWEEN"));  // off as its season left it: not a choice
        EXPECT_FALSE(fs::exists(file));           // no immediate write
        store.Flush();
    }
    PreferenceStore nextRun(file, log);
    SharedPrefSettings::GetSharedPrefs(state, nextRun, log);
    EXPECT_THAT(Toggles(), ElementsAre(false, false, false, false, false));
    EXPECT_EQ(BuildThemePredicate(state, log), R"("general")");
}

TEST_F(ThemeTest, StoredChoiceSurvivesARestart) {
    {
        PreferenceStore store(file, log);
        SetToggles(true, false, true, true, false);
        SharedPrefSettings::SetSharedPrefs(state, store);
        store.Flush();
    }
    PreferenceStore nextRun(file, log);
    SharedPrefSettings::GetSharedPrefs(state, nextRun, log);
    EXPECT_THAT(Toggles(), ElementsAre(true, false, true, true, false));
}

TEST_F(ThemeTest, OnlyHalloweenDrawsOnlyHalloweenSets) {
    auto catalogue = DataGen();
    for (const auto& set : CharacterSetTable())
        Add_Main(*catalogue, set.familyName, set.category, {}, set.hideAndSeek);
    state.NewCatalogue(std::move(catalogue));
    SetToggles(false, true, false, false, false);
    BuildThemePredicate(state, log);
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 33; ++i) {
        CatalogueRow row = DAL::DrawUnseenSet(state, log, random);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetText(kCategoryColumn), "halloween");
        seen.insert(row->GetInt(kIdColumn));
    }
    EXPECT_EQ(seen.size(), 11u);
}

}  // namespace
}  // namespace ff
