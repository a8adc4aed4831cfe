// The sung rhyme of each rhyme scene is baked from a cue sheet; each cue must
// be sung when the scene's label shows the same line.
#include <gtest/gtest.h>

#include <fstream>

#include "TestRuntime.h"
#include "catalogue/DataFeed.h"
#include "platform/media/AssetStore.h"
#include "platform/render/Ui.h"

namespace ff {
namespace {

class SongCues : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { DataFeed::ResetForTests(); }
    void TearDown() override { DataFeed::ResetForTests(); }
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

}  // namespace
}  // namespace ff
