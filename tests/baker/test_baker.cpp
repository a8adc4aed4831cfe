// The baker's cue sheet for the rhyme songs: a damaged sheet skips the songs it
// cannot read, with a message, and never fails the build; a good one bakes a
// song as long as it says.
#include <gtest/gtest.h>

#include <fstream>

#include "RunQuietly.h"
#include "TestRuntime.h"
#include "platform/core/Host.h"
#include "platform/headless/FileDecoder.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/MediaFiles.h"
#include "platform/scene/Renderer.h"

namespace ff {
namespace {

// Bakes the songs alone from `sheet` into `out` and returns the baker's exit code. A baker that
// cannot start or dies by a signal gives -1, so a check against 0 catches a crash too.
int Bake(const std::filesystem::path& out, const std::filesystem::path& sheet) {
    return test::RunQuietly(FF_BAKER,
                            {"--out", out.string(), "--only", "songs", "--songs", sheet.string()});
}

TEST(BakerSongs, ADamagedCueSheetSkipsItsSongsAndTheBakeStillSucceeds) {
    // From text that is not JSON, through wrong types, to wrong values: a cue at 9 s in a song of
    // 5 s, a negative length, a name with a path in it.
    const char* sheets[] = {
        "garbage",
        "[1, 2, 3]",
        "{\"rhyme\": \"not a song\"}",
        "{\"rhyme\": {\"length\": 5, \"cues\": [[9, \"after the end\"]]}}",
        "{\"rhyme\": {\"length\": -1, \"cues\": []}}",
        "{\"../escape\": {\"length\": 2, \"cues\": [[0, \"FINGER FAMILY\"]]}}",
    };
    for (const char* text : sheets) {
        test::ScratchDir dir;
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // baker starts.
        std::ofstream(dir.Path() / "songs.json") << text;
        EXPECT_EQ(Bake(dir.Path() / "out", dir.Path() / "songs.json"), 0) << text;
        EXPECT_FALSE(
            std::filesystem::exists(dir.Path() / "out" / "sounds" / "music" / "song_rhyme.ogg"))
            << text;
        // `../escape` taken from `out` lands beside it, in the scratch directory itself.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "escape.wav")) << text;
    }
    // No sheet is written here: an absent file must also leave the exit code 0.
    test::ScratchDir missing;
    EXPECT_EQ(Bake(missing.Path() / "out", missing.Path() / "no-such-sheet.json"), 0);
}

TEST(BakerSongs, AGoodSheetBakesASongAsLongAsItSays) {
    test::ScratchDir dir;
    std::ofstream(dir.Path() / "songs.json")
        << "{\"rhyme\": {\"length\": 3, \"cues\": [[0.5, \"FINGER FAMILY\"]]}}";
    ASSERT_EQ(Bake(dir.Path() / "out", dir.Path() / "songs.json"), 0);
    std::string error;
    auto song = LoadClip(FileDecoder(),
                         (dir.Path() / "out" / "sounds" / "music" / "song_rhyme.ogg").string(),
                         "song", error);
    // Stops here on a null clip, which the next line would dereference.
    ASSERT_TRUE(song) << error;
    EXPECT_NEAR(song->Length(), 3.0, 0.05);
}

}  // namespace
}  // namespace ff
