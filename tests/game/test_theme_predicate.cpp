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
#include "catalogue/CharacterSets.h"
#include "catalogue/DAL.h"
#include "catalogue/DataFeed.h"
#include "catalogue/DataTable.h"
#include "catalogue/SharedPrefSettings.h"
#include "catalogue/ThemePredicate.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Random.h"

namespace ff {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A fresh preference file in a folder of the test's own, and the catalogue's toggles reset.
class ThemeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log.Capture(true);
        DataFeed::ResetForTests();
    }
    void TearDown() override { DataFeed::ResetForTests(); }

    void WriteFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    static void SetToggles(bool cakePop, bool halloween, bool lollipop, bool iceCream,
                           bool general) {
        DataFeed::includeCakePop = cakePop;
        DataFeed::includeHalloween = halloween;
        DataFeed::includeLollipop = lollipop;
        DataFeed::includeIceCream = iceCream;
        DataFeed::includeGeneral = general;
    }

    static std::vector<bool> Toggles() {
        return {DataFeed::includeCakePop, DataFeed::includeHalloween, DataFeed::includeLollipop,
                DataFeed::includeIceCream, DataFeed::includeGeneral};
    }

    test::ScratchDir scratch;
    fs::path file = scratch.Path() / "preferences.json";
    Log log;
};

TEST_F(ThemeTest, KeysAreTheStoredNames) {
    EXPECT_EQ(SharedPrefSettings::cakePop, "CAKEPOP");
    EXPECT_EQ(SharedPrefSettings::halloween, "HALLOWEEN");
    EXPECT_EQ(SharedPrefSettings::lollipop, "LOLLIPOP");
    EXPECT_EQ(SharedPrefSettings::iceCream, "ICECREAM");
    EXPECT_EQ(SharedPrefSettings::general, "GENERAL");
}

TEST_F(ThemeTest, FirstRunTurnsEveryThemeOn) {
    PreferenceStore store(file, log);
    SharedPrefSettings::GetSharedPrefs(store, log);
    EXPECT_THAT(Toggles(), ElementsAre(true, true, true, true, true));
    const std::string all = R"("cakepop","halloween","lollipop","icecream","general")";
    EXPECT_EQ(BuildThemePredicate(log), all);
    EXPECT_EQ(DataFeed::predicate, all);
    EXPECT_THAT(log.Lines(), ElementsAre(all));
}

// A stored 1 is on and 0 off; any other value is logged and read as on, and stays in the
// file until a parent changes that theme.
TEST_F(ThemeTest, StrangeValuesReadAsOnAndStayUntilChanged) {
    WriteFile(R"({"CAKEPOP": 2, "HALLOWEEN": 0, "LOLLIPOP": 1, "ICECREAM": -1})");
    PreferenceStore store(file, log);
    SharedPrefSettings::GetSharedPrefs(store, log);
    EXPECT_THAT(Toggles(), ElementsAre(true, false, true, true, true));  // GENERAL is missing
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("\"CAKEPOP\" is 2, which is neither on (1) nor off (0)"));
    EXPECT_THAT(log.Lines()[1], HasSubstr("\"ICECREAM\" is -1"));

    DataFeed::includeIceCream = false;
    SharedPrefSettings::SetSharedPrefs(store);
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
        EXPECT_EQ(BuildThemePredicate(caseLog), c.predicate);
        EXPECT_EQ(DataFeed::predicate, c.predicate);
        EXPECT_THAT(caseLog.Lines(), ElementsAre(c.predicate));
    }
}

TEST_F(ThemeTest, NoThemeOnStoresZerosAndFallsBackToGeneral) {
    {
        PreferenceStore store(file, log);
        SetToggles(false, false, false, false, false);
        SharedPrefSettings::SetSharedPrefs(store);  // stored before the predicate is built
        EXPECT_EQ(BuildThemePredicate(log), R"("general")");
        EXPECT_TRUE(DataFeed::includeGeneral);
        for (const auto* key : {"CAKEPOP", "HALLOWEEN", "LOLLIPOP", "ICECREAM", "GENERAL"})
            EXPECT_EQ(store.GetInt(key, 9), 0) << key;
        EXPECT_FALSE(fs::exists(file));  // no immediate write
        store.Flush();
    }
    DataFeed::ResetForTests();
    PreferenceStore nextRun(file, log);
    SharedPrefSettings::GetSharedPrefs(nextRun, log);
    EXPECT_THAT(Toggles(), ElementsAre(false, false, false, false, false));
    EXPECT_EQ(BuildThemePredicate(log), R"("general")");
}

TEST_F(ThemeTest, StoredChoiceSurvivesARestart) {
    {
        PreferenceStore store(file, log);
        SetToggles(true, false, true, true, false);
        SharedPrefSettings::SetSharedPrefs(store);
        store.Flush();
    }
    DataFeed::ResetForTests();
    PreferenceStore nextRun(file, log);
    SharedPrefSettings::GetSharedPrefs(nextRun, log);
    EXPECT_THAT(Toggles(), ElementsAre(true, false, true, true, false));
}

TEST_F(ThemeTest, OnlyHalloweenDrawsOnlyHalloweenSets) {
    DataFeed::DataGen();
    for (const auto& set : CharacterSetTable())
        DataFeed::Add_Main(set.familyName, set.category, {}, set.hideAndSeek);
    SetToggles(false, true, false, false, false);
    BuildThemePredicate(log);
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 33; ++i) {
        DataRow* row = DAL::DrawUnseenSet(log, random);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetText(DataFeed::kCategoryColumn), "halloween");
        seen.insert(row->GetInt(DataFeed::kIdColumn));
    }
    EXPECT_EQ(seen.size(), 11u);
}

}  // namespace
}  // namespace ff
