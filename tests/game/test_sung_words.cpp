// The rhyme's words lit as they are sung: in every rhyme, each word of every sung line is lit
// within a frame of its note's onset in the tune sheet, as the baker plans the song from it;
// the lit word is drawn in its colour at every screen shape; and the parents' switch puts the
// light out, whether it is stored, missing, damaged or turned while a rhyme runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DrawnFrames.h"
#include "ParentsRun.h"
#include "SceneStart.h"
#include "ScratchDir.h"
#include "SongPlan.h"
#include "SongSheet.h"
#include "TestGame.h"
#include "TuneSheet.h"
#include "catalogue/SharedPrefSettings.h"
#include "platform/scene/TextWords.h"
#include "platform/scene/Ui.h"
#include "rhyme/SungLyrics.h"

namespace ff {
namespace {

constexpr double kFrame = 1.0 / 60.0;
const std::vector<std::string> kRhymeScenes = {"rhyme", "rhymeFunkey", "rhymeEggBreak"};

struct Lighting {
    double t;  // seconds from the scene's start
    std::string word;
    int index;
};

std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Each sung word of the scene's song as the baker plans it from the tune sheet: the onset of
// its note, the word and its place in the line.
std::vector<Lighting> PlannedOnsets(const std::string& scene) {
    const std::filesystem::path file = std::string(FF_SOURCE_ASSETS) + "/songs.json";
    std::ostringstream messages;
    const auto sheets = baker::ReadSongSheets(file, messages);
    const baker::Tunes tunes = baker::ReadTunes(file, messages);
    EXPECT_TRUE(messages.str().empty()) << messages.str();
    std::vector<Lighting> onsets;
    for (const baker::SongSheet& sheet : sheets) {
        if (sheet.scene != scene) continue;
        for (const baker::Phrase& phrase : baker::PlanSong(sheet, tunes))
            for (std::size_t i = 0; i < phrase.tune.sung.size(); ++i) {
                const baker::SungNote& note = phrase.tune.sung[i];
                onsets.push_back({phrase.start + note.beat * phrase.beatSeconds,
                                  UpperCase(note.word), static_cast<int>(i)});
            }
    }
    return onsets;
}

// The trace's lightings of the scene, from its start.
std::vector<Lighting> TracedLightings(const std::filesystem::path& trace,
                                      const std::string& scene) {
    std::ifstream in(trace);
    std::vector<Lighting> lit;
    double start = -1;
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event.at("ev") == "scene" && event.at("name") == scene) start = event.at("t");
        if (event.at("ev") != "lit" || start < 0) continue;
        EXPECT_EQ(event.at("object"), "Lyrics");
        lit.push_back({event.at("t").get<double>() - start, event.at("word"), event.at("index")});
    }
    return lit;
}

class SungWords : public ::testing::TestWithParam<std::string> {};

TEST_P(SungWords, EachWordIsLitWithinAFrameOfItsNoteInTheTuneSheet) {
    const std::string scene = GetParam();
    const std::vector<Lighting> planned = PlannedOnsets(scene);
    // The title, five calls and five answers.
    ASSERT_EQ(planned.size(), 2u + 5 * 7 + 5 * 10);
    test::ScratchDir dir;
    SessionOptions options;
    options.scene = scene;
    options.trace = dir.Path() / "trace.jsonl";
    {
        test::TestGame game(options);
        ASSERT_TRUE(test::StartedIn(game, scene));
        game.Run(planned.back().t + 1.0);
        ASSERT_EQ(game.Get().ActiveSceneName(), scene);
    }
    const std::vector<Lighting> lit = TracedLightings(dir.Path() / "trace.jsonl", scene);
    ASSERT_EQ(lit.size(), planned.size());
    for (std::size_t i = 0; i < lit.size(); ++i) {
        SCOPED_TRACE(scene + " " + planned[i].word + " at " + std::to_string(planned[i].t));
        EXPECT_EQ(lit[i].word, planned[i].word);
        EXPECT_EQ(lit[i].index, planned[i].index);
        EXPECT_GE(lit[i].t, planned[i].t - 1e-6);
        EXPECT_LT(lit[i].t, planned[i].t + kFrame + 1e-6);
    }
}

// The word lit is drawn raised in its own colour, wherever the line breaks, and the rest of
// the line as before.
TEST_P(SungWords, TheLitWordIsDrawnInItsColourAtEveryShape) {
    if (!test::DrawnGame::CanDraw()) GTEST_SKIP() << "drawing needs the SDL back end";
    const std::string scene = GetParam();
    for (glm::ivec2 shape : {glm::ivec2{1024, 768}, glm::ivec2{1920, 1080}, glm::ivec2{2340, 1080},
                             glm::ivec2{800, 1280}}) {
        SCOPED_TRACE(scene + " " + std::to_string(shape.x) + "x" + std::to_string(shape.y));
        SessionOptions options;
        options.scene = scene;
        test::DrawnGame drawn(shape, options);
        ASSERT_TRUE(drawn.Start());
        ASSERT_TRUE(drawn.Game().RunUntilScene(scene));
        ObjectRef lyrics = drawn.Get().Find("Lyrics");
        ASSERT_TRUE(lyrics);
        auto& label = *lyrics->Get<TextLabel>();
        // The fifth word of dad's call, "WHERE", in the middle of its note.
        const std::vector<Lighting> planned = PlannedOnsets(scene);
        drawn.Game().Run(planned[2 + 4].t + 0.2);
        ASSERT_EQ(label.LitWord(), 4) << label.Text();
        const auto items = drawn.Get().DrawItems();
        const DrawItem* item = test::TextItemOf(items, lyrics.get());
        ASSERT_TRUE(item);
        ASSERT_GE(item->litLine, 0);
        const std::string& line = item->lines[static_cast<std::size_t>(item->litLine)];
        EXPECT_EQ(line.substr(item->litBegin, item->litEnd - item->litBegin), "WHERE");
        EXPECT_GT(item->litRise, 0.0f);
        // Its colour is on the screen, and goes once the light is out.
        auto golden = [&] {
            int count = 0;
            for (const Color& pixel : test::PixelsIn(drawn.Frame(), item->bounds, drawn.Origin()))
                count += test::ContrastRatio(pixel, label.litColor) < 1.05f &&
                         std::abs(pixel.b - label.litColor.b) < 0.08f;
            return count;
        };
        const int lit = golden();
        drawn.Game().State().wordLighting = false;
        drawn.Game().Run(kFrame);
        EXPECT_EQ(label.LitWord(), -1);
        EXPECT_GT(lit, golden() + 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Rhymes, SungWords, ::testing::ValuesIn(kRhymeScenes));

// A lit word stands out from the letters' dark edge as the lyric letters do.
TEST(SungWordsLook, TheLitColourStandsOutFromTheEdge) {
    for (const std::string& scene : kRhymeScenes) {
        test::TestGame game(test::InScene(scene));
        ASSERT_TRUE(test::StartedIn(game, scene));
        game.Run(kFrame);
        const auto& label = *game.Get().Find("Lyrics")->Get<TextLabel>();
        EXPECT_GE(test::ContrastRatio(label.litColor, label.outline), 7.0f) << scene;
        EXPECT_GT(test::ContrastRatio(label.litColor, label.color), 1.1f) << scene;
    }
}

struct LyricFile {
    const char* text;
    const char* named;  // what the error names; nullptr for a file that reads
};

class SungLyricFiles : public ::testing::TestWithParam<LyricFile> {};

// A lyric file is read whole or not at all, and a damaged one says what is wrong with it, so
// the scene shows its words unlit rather than lighting the wrong ones.
TEST_P(SungLyricFiles, ADamagedFileIsNamedAndLightsNothing) {
    const LyricFile& c = GetParam();
    std::string error;
    const auto lines = ParseSungLyrics(c.text, error);
    if (!c.named) {
        ASSERT_TRUE(lines) << error;
        ASSERT_EQ(lines->size(), 1u);
        int index = -1;
        EXPECT_EQ(SungAt(*lines, 1.25, index), &lines->front());
        EXPECT_EQ(index, 1);
        EXPECT_EQ(SungAt(*lines, 2.0, index), nullptr);
        EXPECT_EQ(index, -1);
        return;
    }
    EXPECT_FALSE(lines);
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SungLyricFiles,
    ::testing::Values(
        LyricFile{R"({"lines": [{"text": "HERE I, AM", "words": [{"start": 0.5, "seconds": 0.5},
                  {"start": 1, "seconds": 0.5}, {"start": 1.5, "seconds": 0.5}]}]})",
                  nullptr},
        LyricFile{"{\"lines\": [", "not an object with a list of lines"},
        LyricFile{R"({"lines": 3})", "not an object with a list of lines"},
        LyricFile{R"({"lines": [{"words": []}]})", "a line without its text and words"},
        LyricFile{R"({"lines": [{"text": "AM", "words": [{"start": -1, "seconds": 1}]}]})",
                  "a word of \"AM\" without its start"},
        LyricFile{R"({"lines": [{"text": "HERE I AM", "words": [{"start": 0, "seconds": 1}]}]})",
                  "\"HERE I AM\" has 1 sung words for 3 words"}));

struct StoredSwitch {
    const char* stored;  // the file's WORD_LIGHTING, or nullptr for none
    bool lit;
    bool logged;  // a value that is no choice is named in the log
};

class WordLightingSwitch : public ::testing::TestWithParam<StoredSwitch> {};

// What the preferences file holds decides, at the next start, whether the rhyme's words light.
TEST_P(WordLightingSwitch, TheStoredSwitchDecidesWhetherWordsLight) {
    const StoredSwitch& c = GetParam();
    test::ScratchDir dir;
    const auto file = dir.Path() / "preferences.json";
    nlohmann::json stored = nlohmann::json::object();
    if (c.stored) stored[SharedPrefSettings::wordLighting] = nlohmann::json::parse(c.stored);
    std::ofstream(file) << stored.dump();
    SessionOptions options;
    options.prefs = file;
    options.scene = "rhyme";
    test::TestGame game(options);
    ASSERT_TRUE(test::StartedIn(game, "rhyme"));
    EXPECT_EQ(game.State().wordLighting, c.lit);
    const auto& lines = game.Get().GetLog().Lines();
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) {
                              return line.find("\"WORD_LIGHTING\"") != std::string::npos;
                          }),
              c.logged);
    // The title's "FAMILY" is sung.
    game.Run(0.8);
    EXPECT_EQ(game.Get().Find("Lyrics")->Get<TextLabel>()->LitWord(), c.lit ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(Stored, WordLightingSwitch,
                         ::testing::Values(StoredSwitch{nullptr, true, false},
                                           StoredSwitch{"1", true, false},
                                           StoredSwitch{"0", false, false},
                                           StoredSwitch{"7", true, true},
                                           StoredSwitch{"\"off\"", true, true}));

// Turned off while a word is lit, the light goes out on the next frame and no word lights
// after; turned on again, the word being sung lights at once.
TEST(WordLightingSwitchWhileSung, TurningItOffAndOnTakesEffectAtOnce) {
    test::ScratchDir dir;
    SessionOptions options;
    options.scene = "rhyme";
    options.trace = dir.Path() / "trace.jsonl";
    {
        test::TestGame game(options);
        ASSERT_TRUE(test::StartedIn(game, "rhyme"));
        auto& label = *game.Get().Find("Lyrics")->Get<TextLabel>();
        game.Run(9.0);  // "FINGER" of dad's call
        ASSERT_EQ(label.LitWord(), 1);
        game.State().wordLighting = false;
        game.Run(kFrame);
        EXPECT_EQ(label.LitWord(), -1);
        game.Run(3.0);
        EXPECT_EQ(label.LitWord(), -1);
        game.State().wordLighting = true;
        game.Run(kFrame);
        EXPECT_GE(label.LitWord(), 0) << "the answer is being sung";
    }
    std::ifstream in(dir.Path() / "trace.jsonl");
    double scene = -1, lastOff = 0;
    int litWhileOff = 0;
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event.at("ev") == "scene") scene = event.at("t");
        if (event.at("ev") != "lit" || scene < 0) continue;
        const double t = event.at("t").get<double>() - scene;
        if (t > 9.0 + kFrame && t < 12.0) ++litWhileOff;
        lastOff = t;
    }
    EXPECT_EQ(litWhileOff, 0);
    EXPECT_GT(lastOff, 12.0);
}

// Untouched, the switch is on and is stored so; unticked in the settings it is stored as 0,
// and the next start shows it unticked and lights no word.
TEST(WordLightingSwitchStored, ItIsStoredAsAWholeNumberAndReadBackNextStart) {
    test::ScratchDir dir;
    const auto file = dir.Path() / "preferences.json";
    auto settings = [&](bool untick) {
        SessionOptions options;
        options.prefs = file;
        test::TestGame game(options);
        ASSERT_TRUE(test::StartedIn(game, "menu"));
        test::TapNamed(game, "SettingsButton", 2.1);
        test::PassParentsCheck(game);
        EXPECT_EQ(game.Get().Find("wordLightingUI")->Get<CheckBox>()->isOn,
                  game.State().wordLighting);
        if (untick) test::TapNamed(game, "wordLightingUI");
        test::TapNamed(game, "SettingsDone");
    };
    auto stored = [&] {
        std::ifstream in(file);
        return nlohmann::json::parse(in).at(SharedPrefSettings::wordLighting);
    };
    settings(false);
    EXPECT_EQ(stored(), 1);
    settings(true);
    EXPECT_EQ(stored(), 0);

    SessionOptions options;
    options.prefs = file;
    options.scene = "rhymeFunkey";
    test::TestGame again(options);
    ASSERT_TRUE(test::StartedIn(again, "rhymeFunkey"));
    EXPECT_FALSE(again.State().wordLighting);
    again.Run(5.0);
    EXPECT_EQ(again.Get().Find("Lyrics")->Get<TextLabel>()->LitWord(), -1);
}

}  // namespace
}  // namespace ff
