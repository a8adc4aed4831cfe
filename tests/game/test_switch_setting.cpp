// One-switch play as the preferences keep it: missing and 0 are off, a step is its pace,
// anything else is logged and off and stays in the file until a parent chooses; the
// parents' button goes round the choices and the choice reaches the file and the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ParentsRun.h"
#include "ScratchDir.h"
#include "TestGame.h"
#include "catalogue/GameState.h"
#include "catalogue/SharedPrefSettings.h"
#include "catalogue/SwitchScanSetting.h"
#include "menu/SwitchScanChoice.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/scene/Ui.h"
#include "play/SwitchScan.h"

namespace ff {
namespace {

// The one-switch setting is checked at two levels. The table of cases and the next two tests call
// the preference functions directly on a bare store, while the last two run the headless game on a
// JSON file in a scratch folder. Each case goes from store to GameState and back to the store, so
// both the reading and the unchosen write are covered. The game tests then compare three views of
// one value: the state, the scanner object in the scene and the touch handling.
struct StoredCase {
    const char* name;
    std::optional<std::int32_t> stored;  // none: no key in the file
    std::int32_t read;
    bool logged;
};

class SwitchScanStored : public ::testing::TestWithParam<StoredCase> {};

TEST_P(SwitchScanStored, ReadsAsOffOrItsStepAndLogsOnlyADamagedValue) {
    const StoredCase& c = GetParam();
    Log log;
    log.Capture(true);
    PreferenceStore store("", log);
    // A missing case must leave the store untouched: writing 0 would read the same but make HasKey
    // true, which is the difference checked after the write back.
    if (c.stored) store.SetInt(SharedPrefSettings::switchScan, *c.stored);
    GameState state;
    SharedPrefSettings::GetParentsControls(state, store, log);
    EXPECT_EQ(state.switchScanMs, c.read);
    // Looks for the phrase instead of counting lines, so a message about some other setting cannot
    // pass for this one.
    const bool logged = std::any_of(log.Lines().begin(), log.Lines().end(), [](const auto& l) {
        return l.find("one-switch") != std::string::npos;
    });
    EXPECT_EQ(logged, c.logged);

    // Written back unchosen, a damaged value stays and a missing one stays missing.
    SharedPrefSettings::SetParentsControls(state, store);
    // For TooFast the state holds 0 while the store holds 1000; saving that 0 would wipe out the
    // value the parent has not yet replaced.
    EXPECT_EQ(store.HasKey(SharedPrefSettings::switchScan), c.stored.has_value());
    if (c.stored) {
        // No case stores -7, so a lost key cannot look like a kept value.
        EXPECT_EQ(store.GetInt(SharedPrefSettings::switchScan, -7), *c.stored);
    }
}

// 1500 and 3000 are themselves accepted, and 3001 is refused by a single millisecond. The lambda
// turns each case's name into the test's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Values, SwitchScanStored,
                         ::testing::Values(StoredCase{"Missing", std::nullopt, 0, false},
                                           StoredCase{"Off", 0, 0, false},
                                           StoredCase{"Fastest", 1500, 1500, false},
                                           StoredCase{"Middle", 2000, 2000, false},
                                           StoredCase{"Slowest", 3000, 3000, false},
                                           StoredCase{"TooFast", 1000, 0, true},
                                           StoredCase{"TooSlow", 3001, 0, true},
                                           StoredCase{"Negative", -1500, 0, true},
                                           StoredCase{"Huge", 2147483647, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwitchScanSettingTest, AChosenStepIsWrittenAndOffOverItWritesOff) {
    Log log;
    PreferenceStore store("", log);
    SwitchScanSetting::Store(2000, store);
    EXPECT_EQ(store.GetInt(SharedPrefSettings::switchScan, -1), 2000);
    // Choosing off is a choice too: it leaves a written 0, and the default of -1 tells that apart
    // from a removed key.
    SwitchScanSetting::Store(SwitchScanSetting::kOff, store);
    EXPECT_EQ(store.GetInt(SharedPrefSettings::switchScan, -1), 0);
}

TEST(SwitchScanSettingTest, TheButtonGoesRoundOffThenSlowestToFastest) {
    std::int32_t ms = SwitchScanSetting::kOff;
    std::vector<std::string> words;
    // Four presses make one full round: 0, 3000, 2000, 1500 and 0 again.
    for (int press = 0; press < 4; ++press) {
        ms = SwitchScanSetting::Next(ms);
        words.push_back(SwitchScanChoice::Words(ms));
    }
    EXPECT_EQ(words, (std::vector<std::string>{"One switch: 3 s", "One switch: 2 s",
                                               "One switch: 1.5 s", "One switch: off"}));
    // A hand-edited step that is no choice goes back to off.
    EXPECT_EQ(SwitchScanSetting::Next(2500), SwitchScanSetting::kOff);
}

void WritePrefs(const std::filesystem::path& file, const nlohmann::json& values) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a game opens it.
    std::ofstream(file) << values.dump();
}

bool Scanning(test::TestGame& game) {
    const auto scanner = game.Get().Find("SwitchScan");
    // A missing object gives false before its component is asked for.
    return scanner && scanner->Get<SwitchScan>();
}

TEST(SwitchScanSettingTest, ADamagedFileValueLeavesTheGameAsWithoutIt) {
    test::ScratchDir dir;
    const auto file = dir.Path() / "p.json";
    WritePrefs(file, {{"SWITCH_SCAN", 77}});
    SessionOptions options;
    options.prefs = file;
    test::TestGame game(options);
    ASSERT_TRUE(game.Start()) << game.startError;
    ASSERT_TRUE(game.RunUntilScene("menu"));
    game.Run(1.0);
    EXPECT_EQ(game.State().switchScanMs, 0);
    EXPECT_TRUE(game.Get().GetLog().Contains(
        "The saved one-switch step of 77 ms is neither off (0) nor a step of 1500 to 3000 ms; "
        "one-switch play stays off until it is chosen in the parents' settings"));
    EXPECT_FALSE(Scanning(game));
    EXPECT_FALSE(game.Get().Touches().SwitchPlay());
}

TEST(SwitchScanSettingTest, AParentChoosesAPaceBehindTheCheckAndItIsKeptAndPlayed) {
    test::ScratchDir dir;
    const auto file = dir.Path() / "p.json";
    SessionOptions options;
    options.prefs = file;
    {
        test::TestGame game(options);
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene("menu"));
        test::TapNamed(game, "SettingsButton", 2.1);
        test::PassParentsCheck(game);
        test::TapNamed(game, "childOptionsOpener(Clone)");
        game.Run(0.5);
        auto label = game.Get().Find("SwitchScanChoiceLabel");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Get<TextLabel>()->Text(), "One switch: off");
        // Two taps from off: the first gives 3 s, the second 2 s.
        test::TapNamed(game, "SwitchScanChoice");
        test::TapNamed(game, "SwitchScanChoice");
        EXPECT_EQ(label->Get<TextLabel>()->Text(), "One switch: 2 s");
        EXPECT_EQ(game.State().switchScanMs, 2000);
        test::TapNamed(game, "ChildOptionsDone");
        test::TapNamed(game, "SettingsDone");
        game.Run(0.5);
        // Back on the menu the ring goes round at once, and a tap on no control is the switch.
        EXPECT_TRUE(Scanning(game));
        EXPECT_TRUE(game.Get().Touches().SwitchPlay());
    }
    std::ifstream in(file);
    EXPECT_EQ(nlohmann::json::parse(in)["SWITCH_SCAN"], 2000);

    // The same options name the same file and nothing is tapped this time, so the 2000 has to come
    // from what was saved.
    test::TestGame again(options);
    ASSERT_TRUE(again.Start()) << again.startError;
    ASSERT_TRUE(again.RunUntilScene("menu"));
    again.Run(0.5);
    EXPECT_EQ(again.State().switchScanMs, 2000);
    EXPECT_TRUE(Scanning(again));
}

}  // namespace
}  // namespace ff
