// The sung rhyme of each rhyme scene is baked from a cue sheet; each cue must
// be sung when the scene's label shows the same line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunQuietly.h"
#include "TestGame.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

class SongCues : public ::testing::TestWithParam<const char*> {
  protected:
};

TEST_P(SongCues, EveryCueIsSungWhenTheLabelShowsItsLine) {
    const std::string scene = GetParam();
    std::ifstream in(std::string(FF_SOURCE_ASSETS) + "/songs.json");
    ASSERT_TRUE(in);
    const auto sheet = nlohmann::json::parse(in).at(scene);
    SessionOptions options;
    options.scene = scene;
    test::TestGame game(options);
    ASSERT_TRUE(game.Start()) << game.startError;
    ASSERT_TRUE(game.RunUntilScene(scene));
    const double start = game.Get().Time();
    auto lyrics = game.Get().Find("Lyrics");
    ASSERT_TRUE(lyrics);
    auto* label = lyrics->Get<TextLabel>();
    for (const auto& cue : sheet.at("cues")) {
        const double at = cue.at(0).get<double>();
        const std::string line = cue.at(1).get<std::string>();
        // The label changes on the first frame at or after the cue, at most a frame later.
        while (game.Get().Time() < start + at + 1.0 / 60.0 - 1e-6) game.Session().Step();
        EXPECT_EQ(label->Text(), line) << scene << " at " << at;
    }
    EXPECT_GE(sheet.at("length").get<double>(), sheet.at("cues").back().at(0).get<double>());
    std::string error;
    auto song = game.Get().Assets().GetClip("music/song_" + scene, error);
    ASSERT_TRUE(song) << error;
    EXPECT_NEAR(song->Length(), sheet.at("length").get<double>(), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Rhymes, SongCues,
                         ::testing::Values("rhyme", "rhymeFunkey", "rhymeEggBreak"));

// Runs the baker on a sheet, its output into `log`; its exit code, or -1.
int BakeLogged(const std::filesystem::path& sheet, const std::filesystem::path& out,
               const std::filesystem::path& log) {
    std::vector<std::string> args = {FF_BAKER, "--out",   out.string(),  "--only",
                                     "songs",  "--songs", sheet.string()};
    return test::RunWithOutput(std::move(args), log.string());
}

struct DamagedTune {
    std::string tunes;  // the sheet's "tunes" entry with its comma, or nothing
    std::string named;  // what the log must say about it
};

const std::string kHome = R"("home": {"note": "G3", "chord": "G"})";
const std::string kOther = R"("other lines": {"walk": ["D4"], "chords": ["G"]})";

class SongTunes : public ::testing::TestWithParam<DamagedTune> {};

// The tunes are written by hand beside the cue sheets: a damaged one is named in the log, the
// bake still succeeds, and the song is still baked, its lines spoken.
TEST_P(SongTunes, ADamagedTuneIsNamedAndTheSongIsStillBaked) {
    const DamagedTune& c = GetParam();
    test::ScratchDir dir;
    std::ofstream(dir.Path() / "songs.json")
        << "{" << c.tunes << R"("rhyme": {"length": 3, "cues": [[0.5, "FINGER FAMILY"]]}})";
    ASSERT_EQ(BakeLogged(dir.Path() / "songs.json", dir.Path() / "out", dir.Path() / "log"), 0);
    std::ifstream log(dir.Path() / "log");
    const std::string said((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(said.find(c.named), std::string::npos) << said;
    EXPECT_NE(said.find("spoken, not sung"), std::string::npos) << said;
    EXPECT_TRUE(
        std::filesystem::exists(dir.Path() / "out" / "sounds" / "music" / "song_rhyme.ogg"));
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, SongTunes,
    ::testing::Values(
        DamagedTune{"", "has no \"tunes\""}, DamagedTune{R"("tunes": 5,)", "not an object"},
        DamagedTune{R"("tunes": {"home": {"note": "H3", "chord": "G"}},)",
                    "\"H3\" does not start with A to G"},
        DamagedTune{R"("tunes": {)" + kHome +
                        R"(, "lines": [{"words": "finger family", "notes": [[0, 1, "B3"]]}], )" +
                        kOther + "},",
                    "has 1 notes for 2 words"},
        DamagedTune{R"("tunes": {)" + kHome +
                        R"(, "lines": [], "other lines": {"walk": ["D4"], "chords": ["Gsus"]}},)",
                    "\"Gsus\" is not major or m"},
        DamagedTune{R"("tunes": {)" + kHome + R"(, "lines": [], )" + kOther +
                        R"(, "higher": {"baby": 40}},)",
                    "\"baby\" is not a whole number of semitones"}));

}  // namespace
}  // namespace ff
