// The baker's cue sheet for the rhyme songs: a damaged sheet skips the songs it
// cannot read, with a message, and never fails the build; a good one bakes a
// song as long as it says.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "TestRuntime.h"
#include "platform/Backend.h"

// Runs the baker as a child process on cue sheets written to a scratch directory, then judges it
// by its exit status and the files it leaves. Bake passes this process's own environment on and
// waits for the child to end, so the output directory is settled when the tests look into it.
// Damaged and missing sheets must still give status 0, while the good one is loaded back and
// measured.
extern char** environ;

namespace ff {
namespace {

// Gives the baker's exit status, or -1 if it could not be started or ended without exiting
// normally, so neither case can pass for the 0 the tests expect.
int Bake(const std::filesystem::path& out, const std::filesystem::path& sheet) {
    std::vector<std::string> args = {FF_BAKER, "--out",   out.string(),  "--only",
                                     "songs",  "--songs", sheet.string()};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // null pointer after them marks the end of the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, FF_BAKER, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BakerSongs, ADamagedCueSheetSkipsItsSongsAndTheBakeStillSucceeds) {
    const char* sheets[] = {
        "garbage",
        "[1, 2, 3]",
        "{\"rhyme\": \"not a song\"}",
        "{\"rhyme\": {\"length\": 5, \"cues\": [[9, \"after the end\"]]}}",
        "{\"rhyme\": {\"length\": -1, \"cues\": []}}",
        "{\"../escape\": {\"length\": 2, \"cues\": [[0, \"FINGER FAMILY\"]]}}",
    };
    for (const char* text : sheets) {
        // A new directory for each sheet, so no sheet is judged by what an earlier one left.
        test::ScratchDir dir;
        std::ofstream(dir.Path() / "songs.json") << text;
        EXPECT_EQ(Bake(dir.Path() / "out", dir.Path() / "songs.json"), 0) << text;
        EXPECT_FALSE(
            std::filesystem::exists(dir.Path() / "out" / "sounds" / "music" / "song_rhyme.wav"))
            << text;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "escape.wav")) << text;
    }
    test::ScratchDir missing;
    EXPECT_EQ(Bake(missing.Path() / "out", missing.Path() / "no-such-sheet.json"), 0);
}

TEST(BakerSongs, AGoodSheetBakesASongAsLongAsItSays) {
    test::ScratchDir dir;
    std::ofstream(dir.Path() / "songs.json")
        << "{\"rhyme\": {\"length\": 3, \"cues\": [[0.5, \"FINGER FAMILY\"]]}}";
    ASSERT_EQ(Bake(dir.Path() / "out", dir.Path() / "songs.json"), 0);
    std::string error;
    auto song = LoadClip((dir.Path() / "out" / "sounds" / "music" / "song_rhyme.wav").string(),
                         "song", error);
    ASSERT_TRUE(song) << error;
    // The cue starts at 0.5 s, but the clip must last the sheet's 3 s, give or take 0.05 s.
    EXPECT_NEAR(song->Length(), 3.0, 0.05);
}

}  // namespace
}  // namespace ff
