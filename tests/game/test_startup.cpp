// Start-up, seasons, the stored theme choice and the menu, through the real
// game running headless over the built assets.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "ParentsRun.h"
#include "TestGame.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DAL.h"
#include "catalogue/GameState.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

// Drives a headless game through start-up and the menu, and checks what a player or the next start
// would find: scene order, log lines, catalogue rows, stored preferences and button places. A test
// sets its SessionOptions first, since the game takes them when it is built, then calls Start and
// runs until the scene it needs. Input goes through Tap, which finds a control by name, presses at
// its centre and lets game time pass. The helpers keep no state between calls; what carries over
// lives in the game or its preferences file.
class StartupTest : public ::testing::Test {
  protected:
    // Runs the game frame by frame and records when each scene came in.
    std::vector<std::pair<std::string, double>> RunRecordingScenes(test::TestGame& game,
                                                                   double seconds) {
        // Seeded with the scene already running, so back() below has an entry to compare with and
        // the result counts that scene too: two changes give three entries.
        std::vector<std::pair<std::string, double>> loads{
            {game.Get().ActiveSceneName(), game.Get().Time()}};
        double end = game.Get().Time() + seconds;
        // Measured on the game's own clock, so the loop ends only because Step moves that clock
        // on.
        while (game.Get().Time() < end) {
            game.Session().Step();
            // Looked at once a frame: the time noted is the one after the step that brought the
            // scene in, and a scene that came and went within one step would not be listed.
            if (game.Get().ActiveSceneName() != loads.back().first)
                loads.push_back({game.Get().ActiveSceneName(), game.Get().Time()});
        }
        return loads;
    }
    static glm::vec2 CentreOf(Runtime& runtime, const std::string& name) {
        auto object = runtime.Find(name);
        EXPECT_TRUE(object) << name;
        // A missing object fails the test but does not end it, as a function that returns a value
        // cannot use ASSERT; the caller goes on with the point (0, 0).
        if (!object) return {};
        ScreenRect r = object->Get<UiElement>()->Rect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    static void Tap(test::TestGame& game, const std::string& name, double hold = 0.1) {
        // Worked out once, before the press, so the finger lifts where it went down even if the
        // control moves or goes away during the hold.
        glm::vec2 at = CentreOf(game.Get(), name);
        game.Get().QueueInput({InputEvent::Kind::Down, 1, at});
        game.Run(hold);
        game.Get().QueueInput({InputEvent::Kind::Up, 1, at});
        // Gives the game a tenth of a second to act on the release, so callers can check the
        // outcome straight after a Tap.
        game.Run(0.1);
    }
};

TEST_F(StartupTest, HandsOverAfterATenthOfASecondFillsTheCatalogueAndShowsTheMenu) {
    test::TestGame game;
    ASSERT_TRUE(game.Start()) << game.startError;
    auto loads = RunRecordingScenes(game, 1.0);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].first, "start");
    EXPECT_EQ(loads[1].first, "InitializingScene");
    EXPECT_NEAR(loads[1].second, 0.1, 1e-6);  // the first frame at or after 0.1 s
    EXPECT_EQ(loads[2].first, "menu");
    EXPECT_LT(loads[2].second, 0.2);
    // Every theme but Halloween, out of its season with no choice stored.
    EXPECT_TRUE(game.Get().GetLog().Contains("\"cakepop\",\"lollipop\",\"icecream\",\"general\""));
    // Must hold before the rows are read: the checks below go up to row 73, the last of 74.
    ASSERT_EQ(game.State().data_table->RowCount(), 74u);
    EXPECT_EQ(game.State().data_table->Row(0).GetText(kFamilyNameColumn), "balloonpop");
    EXPECT_EQ(game.State().data_table->Row(73).GetText(kFamilyNameColumn), "ICset10");
    EXPECT_EQ(DAL::getSortedResults(game.State(), "DISPLAYED=True").size(), 0u);
    // The filled columns are 4 to 13, ten in each row, so 740 cells are checked and a failure
    // names its row and column.
    for (size_t row = 0; row < 74; ++row)
        for (size_t col = 4; col < 14; ++col)
            EXPECT_FALSE(game.State().data_table->Row(row).IsNull(col)) << row << "," << col;
}

// What one start date should give; halloweenLine is whether the log holds the Halloween line, not
// whether the theme is on.
struct SeasonCase {
    const char* date;
    bool christmas;
    bool winter;
    bool halloweenLine;
};

TEST_F(StartupTest, TheDeviceMonthSetsTheSeason) {
    std::vector<SeasonCase> cases;
    // Every month on its 15th, then the edges of months and years and a leap day.
    static const std::string days[12] = {"2026-01-15", "2026-02-15", "2026-03-15", "2026-04-15",
                                         "2026-05-15", "2026-06-15", "2026-07-15", "2026-08-15",
                                         "2026-09-15", "2026-10-15", "2026-11-15", "2026-12-15"};
    // January gives winter alone, October and November the Halloween line alone, December both
    // Christmas and winter, and the other months nothing. The c_str() pointers stay good because
    // the strings in days outlive the cases.
    for (int month = 1; month <= 12; ++month)
        cases.push_back({days[month - 1].c_str(), month == 12, month == 12 || month == 1,
                         month == 10 || month == 11});
    // Pairs one second apart show that a season turns exactly at midnight: 23:59:59 on 30 November
    // still has the Halloween line, and 00:00:00 on 1 December has Christmas and winter instead.
    const SeasonCase edges[] = {
        {"2026-09-30T23:59:59", false, false, false}, {"2026-10-01T00:00:00", false, false, true},
        {"2026-11-30T23:59:59", false, false, true},  {"2026-12-01T00:00:00", true, true, false},
        {"2026-12-31T23:59:59", true, true, false},   {"2027-01-01T00:00:00", false, true, false},
        {"2027-01-31T23:59:59", false, true, false},  {"2028-02-29T12:00:00", false, false, false},
    };
    cases.insert(cases.end(), std::begin(edges), std::end(edges));
    for (const auto& c : cases) {
        SessionOptions options;
        options.date = c.date;
        test::TestGame game(options);
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene("menu")) << c.date;
        EXPECT_EQ(game.State().christmas, c.christmas) << c.date;
        EXPECT_EQ(game.State().winter, c.winter) << c.date;
        // Compared for equality, so the line turning up in a month that should not have it fails
        // as well.
        EXPECT_EQ(game.Get().GetLog().Contains("halloween month..."), c.halloweenLine) << c.date;
    }
}

// What the child sees of the season: snow over the rhyme in December and January, and over
// the matching scene at Christmas only.
TEST_F(StartupTest, TheSeasonShowsAsSnowInTheScenes) {
    struct Case {
        const char* date;
        bool rhymeSnow;
        bool matchingSnow;
    };
    const Case cases[] = {
        {"2026-12-24T18:00:00", true, true},
        {"2027-01-01T00:00:00", true, false},
        {"2026-03-15T12:00:00", false, false},
        {"2026-10-31T23:59:59", false, false},
    };
    // Each date is played in both scenes, each time in a new game: four dates make eight runs. New
    // Year's Day tells the two rules apart, with snow in the rhyme and none in the matching scene.
    for (const auto& c : cases)
        for (const auto& [scene, snow] :
             {std::pair{"rhyme", c.rhymeSnow}, {"scene2", c.matchingSnow}}) {
            SessionOptions options;
            options.date = c.date;
            options.scene = scene;
            test::TestGame game(options);
            ASSERT_TRUE(game.Start()) << game.startError;
            ASSERT_TRUE(game.RunUntilScene(scene)) << c.date;
            game.Run(0.5);
            // Only what is active can be found: snow that is not falling is not there.
            const bool snowing = game.Get().Find("SnowFlakes") != nullptr;
            EXPECT_EQ(snowing, snow) << c.date << " " << scene;
        }
}

TEST_F(StartupTest, ClosingThePanelStoresTheThemesAndTheNextStartReadsThemBack) {
    test::ScratchDir dir;
    auto prefsFile = dir.Path() / "config" / "preferences.json";
    {
        // This game is gone by the end of the block, before the file is read and a second game
        // starts from it.
        SessionOptions options;
        options.prefs = prefsFile;
        test::TestGame game(options);
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene("menu"));
        Tap(game, "SettingsButton", 2.1);
        test::PassParentsCheck(game);
        ASSERT_TRUE(game.Get().Find("SettingsCanvas"));
        // A tap flips the box: Halloween goes from off to on here, and ice cream from on to off on
        // the next line.
        Tap(game, "halloweenUI");  // off out of its season: a parent turns it on
        Tap(game, "iceCreamUI");
        Tap(game, "SettingsDone");
        EXPECT_FALSE(game.Get().Find("SettingsCanvas"));
        EXPECT_TRUE(
            game.Get().GetLog().Contains("\"cakepop\",\"halloween\",\"lollipop\",\"general\""));
    }
    std::ifstream in(prefsFile);
    auto stored = nlohmann::json::parse(in);
    // The whole object is compared, so a missing or extra key fails, and so would true or false in
    // place of 1 or 0. The settings that were not touched are stored too.
    EXPECT_EQ(stored, (nlohmann::json{{"CAKEPOP", 1},
                                      {"HALLOWEEN", 1},
                                      {"LOLLIPOP", 1},
                                      {"ICECREAM", 0},
                                      {"GENERAL", 1},
                                      {"MUSIC", 1},
                                      {"SOUND", 1},
                                      {"TAP_ASSIST", 1},
                                      {"WORD_LIGHTING", 1},
                                      {"PLAYMINUTES", 0}}));

    SessionOptions options;
    options.prefs = prefsFile;
    test::TestGame again(options);
    ASSERT_TRUE(again.Start()) << again.startError;
    ASSERT_TRUE(again.RunUntilScene("menu"));
    EXPECT_TRUE(again.State().includeHalloween);
    EXPECT_FALSE(again.State().includeIceCream);
    EXPECT_EQ(again.State().predicate, "\"cakepop\",\"halloween\",\"lollipop\",\"general\"");
    Tap(again, "SettingsButton", 2.1);
    test::PassParentsCheck(again);
    // The box can be found only while the panel is open, so the hold and the adult check must come
    // first; the result of Find is used without a null check.
    auto* box = again.Get().Find("halloweenUI")->Get<CheckBox>();
    EXPECT_TRUE(box->isOn);
}

TEST_F(StartupTest, ACutOffSettingsFileKeepsTheThemesItStillHoldsWithOneLogLine) {
    test::ScratchDir dir;
    auto prefsFile = dir.Path() / "preferences.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // game starts. CAKEPOP is a whole entry with the value 0; the next key breaks off before its
    // name ends.
    std::ofstream(prefsFile) << "{\"CAKEPOP\": 0, \"HALLOW";  // cut off mid-write by an old version
    SessionOptions options;
    options.prefs = prefsFile;
    test::TestGame game(options);
    ASSERT_TRUE(game.Start()) << game.startError;
    ASSERT_TRUE(game.RunUntilScene("menu"));
    // The cut-off Halloween is no choice, so March leaves it off.
    EXPECT_EQ(game.State().predicate, "\"lollipop\",\"icecream\",\"general\"");
    const auto& lines = game.Get().GetLog().Lines();
    // Counts the log lines that name the file, whatever their wording; a second complaint about it
    // would fail just as none would.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) {
                                return l.find(prefsFile.string()) != std::string::npos;
                            }),
              1);
}

TEST_F(StartupTest, TheSettingsButtonNeedsAHoldAndAQuickTapDoesNothing) {
    test::TestGame game;
    ASSERT_TRUE(game.Start()) << game.startError;
    ASSERT_TRUE(game.RunUntilScene("menu"));
    // A hold of 0.3 s must not count on either button, while 2.1 s does further down.
    Tap(game, "SettingsButton", 0.3);
    Tap(game, "QuitButton", 0.3);
    EXPECT_FALSE(game.Get().Find("SettingsCanvas"));
    EXPECT_FALSE(game.Get().Find("QuitCanvas"));
    // The hold opens the adult check, and only passing it opens the dialog.
    Tap(game, "QuitButton", 2.1);
    EXPECT_FALSE(game.Get().Find("QuitCanvas"));
    test::PassParentsCheck(game);
    EXPECT_TRUE(game.Get().Find("QuitCanvas"));
    Tap(game, "QuitNo");
    EXPECT_FALSE(game.Get().Find("QuitCanvas"));
    EXPECT_FALSE(game.Get().QuitRequested());
    // The way through is walked again from the start, hold and check included, because answering
    // No closed the dialog.
    Tap(game, "QuitButton", 2.1);
    test::PassParentsCheck(game);
    Tap(game, "QuitYes");
    EXPECT_TRUE(game.Get().QuitRequested());
}

TEST_F(StartupTest,
       TheMenuButtonsAreBigEnoughForAToddlerAndTheParentsButtonsStayOutOfTheBottomCorners) {
    // Three screen shapes, 16:9, 4:3 and 16:10, since the layout has to fit both wide and squarer
    // screens.
    for (auto size : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{1280, 800}}) {
        SessionOptions options;
        options.size = size;
        test::TestGame game(options);
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene("menu"));
        float h = static_cast<float>(size.second), w = static_cast<float>(size.first);
        for (const char* name : {"RhymeButton", "PlayButton"}) {
            ScreenRect r = game.Get().Find(name)->Get<UiElement>()->Rect();
            // At least a sixth of the screen's height: 180 pixels of 1080, or 128 of 768.
            EXPECT_GE(r.h, h / 6) << name;
            EXPECT_GE(r.x, 0) << name;
            EXPECT_LE(r.x + r.w, w) << name;
        }
        for (const char* name : {"SettingsButton", "QuitButton"}) {
            ScreenRect r = game.Get().Find(name)->Get<UiElement>()->Rect();
            // y grows downwards, so y + h is the button's lower edge; on a screen 768 high it has
            // to end above 384.
            EXPECT_LT(r.y + r.h, h / 2) << name;  // upper half of the screen
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, w);
        }
    }
}

TEST_F(StartupTest, TheMenusBigButtonsLeadToARhymeAndToAPlayScene) {
    const std::set<std::string> rhymes{"rhyme", "rhymeFunkey", "rhymeEggBreak"};
    const std::set<std::string> plays{"scene2", "scene3", "eggFallGame"};
    // Which scene a button leads to may differ with the seed, so the tests below accept any member
    // of the set and three seeds are tried.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SessionOptions options;
        options.seed = seed;
        test::TestGame game(options);
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene("menu"));
        Tap(game, "RhymeButton");
        EXPECT_TRUE(rhymes.count(game.Get().ActiveSceneName())) << game.Get().ActiveSceneName();
        // Goes back by loading the menu directly, so that the second button is tried in the same
        // game; the menu must be running again before PlayButton can be found.
        game.Get().LoadScene("menu");
        game.Run(0.1);
        ASSERT_EQ(game.Get().ActiveSceneName(), "menu");
        Tap(game, "PlayButton");
        EXPECT_TRUE(plays.count(game.Get().ActiveSceneName())) << game.Get().ActiveSceneName();
    }
}

}  // namespace
}  // namespace ff
