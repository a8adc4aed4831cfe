// The toy scenes keep to the parents' themes: the peekaboo baby, the baby queue and the
// hatchlings of the egg play wear only sets of the chosen categories (and in December the
// Christmas sets, which no theme holds), and the general sets stand in when the chosen ones
// leave nothing to draw.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "TestGame.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DAL.h"
#include "catalogue/DataTable.h"
#include "catalogue/GameState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "play/BabyQueue.h"
#include "play/HideNSeek.h"
#include "play/Random.h"

namespace ff {
namespace {

using nlohmann::json;

// The category of the set a picture belongs to, or empty.
std::string CategoryOf(const GameState& state, const Sprite& picture) {
    for (std::size_t r = 0; r < state.data_table->RowCount(); ++r) {
        const DataRow& row = state.data_table->Row(r);
        for (std::size_t i = 0; i < 10; ++i)
            if (row.GetSprite(kFirstSpriteColumn + i) == picture)
                return row.GetText(kCategoryColumn);
    }
    return "";
}

struct ThemeCase {
    const char* name;
    json prefs;
    std::set<std::string> allowed;
    const char* date = nullptr;  // the tests' fixed day in March unless named
};

std::vector<ThemeCase> Cases() {
    return {
        {"Halloween off", {{"HALLOWEEN", 0}}, {"cakepop", "lollipop", "icecream", "general"}},
        {"ice creams only",
         {{"CAKEPOP", 0}, {"HALLOWEEN", 0}, {"LOLLIPOP", 0}, {"ICECREAM", 1}, {"GENERAL", 0}},
         {"icecream"}},
        {"nothing stored in March", json::object(), {"cakepop", "lollipop", "icecream", "general"}},
        {"ice creams only in December",
         {{"CAKEPOP", 0}, {"HALLOWEEN", 0}, {"LOLLIPOP", 0}, {"ICECREAM", 1}, {"GENERAL", 0}},
         {"icecream", "christmas"},
         "2026-12-14T12:00:00"},
    };
}

std::unique_ptr<test::TestGame> Scene(const test::ScratchDir& dir, const ThemeCase& c,
                                      const std::string& scene, std::uint64_t seed) {
    const auto file = dir.Path() / "p.json";
    std::ofstream(file) << c.prefs.dump();
    SessionOptions options;
    options.prefs = file;
    options.scene = scene;
    options.seed = seed;
    if (c.date) options.date = c.date;
    auto game = std::make_unique<test::TestGame>(options);
    EXPECT_TRUE(game->Start()) << game->startError;
    EXPECT_TRUE(game->RunUntilScene(scene)) << scene;
    return game;
}

TEST(ToyThemes, ThePeekabooBabiesWearOnlyTheChosenThemes) {
    for (const auto& c : Cases()) {
        test::ScratchDir dir;
        auto game = Scene(dir, c, "peekaboo", 3);
        game->Run(30.0);  // babies hide, peek and walk by
        auto* queue = game->Get().Find("BabyQueue")->Get<BabyQueue>();
        ASSERT_TRUE(queue);
        ASSERT_FALSE(queue->currentRows.empty()) << c.name;
        for (const CatalogueRow& row : queue->currentRows)
            EXPECT_TRUE(c.allowed.count(row->GetText(kCategoryColumn))) << c.name;
        auto* peek = game->Get().Find("HideAndSeek")->Get<HideNSeek>();
        ASSERT_TRUE(peek);
        ASSERT_TRUE(peek->currentRowSet) << c.name;
        EXPECT_TRUE(c.allowed.count(peek->currentRowSet->GetText(kCategoryColumn))) << c.name;
    }
}

TEST(ToyThemes, TheHatchlingsOfTheEggPlayWearOnlyTheChosenThemes) {
    for (const auto& c : Cases()) {
        bool hatched = false;
        for (std::uint64_t seed = 1; seed <= 40 && !hatched; ++seed) {
            test::ScratchDir dir;
            auto game = Scene(dir, c, "popPlay", seed);
            game->Run(0.5);
            SceneObject* holder = nullptr;
            for (SceneObject* root : game->Get().Roots())
                if (root->Get<play::Random>()) holder = root;
            ASSERT_TRUE(holder);
            const auto& babies = holder->Get<play::Random>()->babies;
            if (babies.empty()) continue;  // not an egg draw
            hatched = true;
            for (const Sprite& baby : babies)
                EXPECT_TRUE(c.allowed.count(CategoryOf(game->State(), baby))) << c.name;
        }
        EXPECT_TRUE(hatched) << c.name << ": no seed drew the eggs";
    }
}

// Themes that leave nothing to draw (here, a catalogue of Halloween sets only) give the
// general sets, never the unchosen ones, and say so.
TEST(ToyThemes, ChosenThemesThatLeaveNothingFallBackToTheGeneralSets) {
    test::ScratchDir dir;
    auto game = Scene(dir, Cases()[1], "peekaboo", 1);
    GameState& state = game->State();
    Log log;
    log.Capture(true);
    ff::Random random(5);
    const std::string noneLeft = AttributeName(kDisplayedColumn) + "=True and 1=0";
    EXPECT_TRUE(DAL::getThemedRandomRows(state, noneLeft, 4, random, log).empty());
    state.predicate = R"("nosuchtheme")";
    const auto rows = DAL::getThemedRandomRows(state, "", 4, random, log);
    ASSERT_EQ(rows.size(), 4u);
    for (const CatalogueRow& row : rows) EXPECT_EQ(row->GetText(kCategoryColumn), "general");
    const CatalogueRow one = DAL::getThemedSingleRow(state, "", random, log);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->GetText(kCategoryColumn), "general");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("the general sets stand in"), std::string::npos);
}

}  // namespace
}  // namespace ff
