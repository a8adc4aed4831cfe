// The preference file: damaged files, atomic writes, its default place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <chrono>
#include <functional>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"

namespace ff {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// A fresh directory per test, removed afterwards.
class PreferenceFileTest : public ::testing::Test {
  protected:
    // Only the path is set here; the file does not exist until a test writes it. The log is
    // captured so that tests can count and read its lines.
    void SetUp() override {
        file = directory / "preferences.json";
        log.Capture(true);
    }

    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a store opens the file. Binary mode keeps zero bytes and line ends as given.
    void WriteFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    std::string ReadFile() const { return ReadFile(file); }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Lists one level only, folders included, in whatever order the file system gives, so tests
    // expecting several names compare them unordered.
    std::vector<std::string> FilesIn(const fs::path& where) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(where))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Declared before the directory, whose initialiser reads its path; members are set up in this
    // order and destroyed in reverse.
    test::ScratchDir scratch;
    fs::path directory = scratch.Path();
    fs::path file;
    Log log;
};

TEST_F(PreferenceFileTest, MissingFileIsSilentlyEmpty) {
    PreferenceStore store(file, log);
    EXPECT_FALSE(store.HasKey("CAKEPOP"));
    // The fallback 7 comes back because the key is absent.
    EXPECT_EQ(store.GetInt("CAKEPOP", 7), 7);
    EXPECT_TRUE(log.Lines().empty());
    store.Flush();  // nothing changed: nothing written
    EXPECT_FALSE(fs::exists(file));
}

// Each damaged file reads as the keys that can still be read, with one line naming the file,
// and is kept whole beside it.
TEST_F(PreferenceFileTest, DamagedFilesKeepWhatCanStillBeReadWithOneLine) {
    // Keys in missing must be absent and give the caller's fallback; keys in kept must give the
    // stored number.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> missing;
        std::vector<std::pair<std::string, int>> kept;
    };
    // Valid JSON that is damaged by its length alone: 13 characters, 1048576 spaces and a brace
    // make 1048590 bytes, just over 1 MiB. The key at its start is still expected to be read.
    const std::string overLong = R"({"CAKEPOP": 0)" + std::string(1 << 20, ' ') + "}";
    // A key is kept only if its value is a whole number that fits 32 bits: 99999999999 and 1.5 are
    // dropped while their readable neighbours stay. Keys inside nested values are not lifted out.
    // For a repeated key the last usable value wins, so CAKEPOP as 1 then 0 gives 0, and GENERAL
    // as 0 then "x" stays 0.
    const std::vector<Case> cases = {
        {"garbage", "\x01\x02 not json at all", {"CAKEPOP", "GENERAL"}, {}},
        {"empty", "", {"CAKEPOP"}, {}},
        {"cut off",
         R"({"CAKEPOP": 1, "HALLOWEEN": 0, "GEN)",
         {"GENERAL", "GEN"},
         {{"CAKEPOP", 1}, {"HALLOWEEN", 0}}},
        {"cut off after a key", R"({"CAKEPOP": 0, "GENERAL": )", {"GENERAL"}, {{"CAKEPOP", 0}}},
        {"array", "[1, 0, 1]", {"CAKEPOP"}, {}},
        {"number", "1", {"CAKEPOP"}, {}},
        {"strings", R"({"CAKEPOP": "1", "GENERAL": 0})", {"CAKEPOP"}, {{"GENERAL", 0}}},
        {"huge",
         R"({"CAKEPOP": 99999999999, "LOLLIPOP": -3000000000, "GENERAL": 1})",
         {"CAKEPOP", "LOLLIPOP"},
         {{"GENERAL", 1}}},
        {"beyond 64 bits",
         R"({"CAKEPOP": 123456789012345678901234567890, "ICECREAM": 0})",
         {"CAKEPOP"},
         {{"ICECREAM", 0}}},
        {"beyond a double",
         R"({"CAKEPOP": 0, "HALLOWEEN": 1e400, "LOLLIPOP": 0})",
         {"HALLOWEEN"},
         {{"CAKEPOP", 0}, {"LOLLIPOP", 0}}},
        {"reals and others",
         R"({"CAKEPOP": 1.5, "HALLOWEEN": true, "LOLLIPOP": null, "ICECREAM": [1], "GENERAL": 1e40})",
         {"CAKEPOP", "HALLOWEEN", "LOLLIPOP", "ICECREAM", "GENERAL"},
         {}},
        {"nested",
         R"({"CAKEPOP": {"HALLOWEEN": 0}, "ICECREAM": [0, {"LOLLIPOP": 0}], "GENERAL": 0})",
         {"CAKEPOP", "HALLOWEEN", "ICECREAM", "LOLLIPOP"},
         {{"GENERAL", 0}}},
        {"repeated keys",
         R"({"CAKEPOP": 1, "GENERAL": 0, "CAKEPOP": 0, "GENERAL": "x"})",
         {},
         {{"CAKEPOP", 0}, {"GENERAL", 0}}},
        {"zeros over the start",
         std::string(9, '\0') + R"(: 1, "HALLOWEEN": 0, "GENERAL": 0})",
         {"CAKEPOP"},
         {{"HALLOWEEN", 0}, {"GENERAL", 0}}},
        {"zeros", std::string(4096, '\0'), {"CAKEPOP"}, {}},
        {"a line of garbage inside",
         "{\"CAKEPOP\": 0,\n#!%,\n \"GENERAL\": 0}",
         {},
         {{"CAKEPOP", 0}, {"GENERAL", 0}}},
        {"a missing comma",
         R"({"CAKEPOP": 0 "HALLOWEEN": 0, "GENERAL": 0})",
         {"HALLOWEEN"},
         {{"CAKEPOP", 0}, {"GENERAL", 0}}},
        {"something after", R"({"CAKEPOP": 0} {"GENERAL": 0})", {"GENERAL"}, {{"CAKEPOP", 0}}},
        {"over-long", overLong, {}, {{"CAKEPOP", 0}}},
    };
    for (const auto& c : cases) {
        // Clears the previous case's copy, so the comparison at the end of the loop can only pass
        // on a copy made for this case.
        fs::remove(file.string() + ".damaged");
        WriteFile(c.text);
        // A new log for each case, so that the count of one line covers this case alone.
        Log caseLog;
        caseLog.Capture(true);
        // The file is read and its damage reported during construction; the line is expected
        // before any key is asked for.
        PreferenceStore store(file, caseLog);
        ASSERT_EQ(caseLog.Lines().size(), 1u) << c.name;
        EXPECT_THAT(caseLog.Lines()[0], HasSubstr(file.string() + " is damaged")) << c.name;
        EXPECT_THAT(caseLog.Lines()[0], HasSubstr("kept as " + file.string() + ".damaged"))
            << c.name;
        for (const auto& key : c.missing) {
            EXPECT_FALSE(store.HasKey(key)) << c.name << " " << key;
            EXPECT_EQ(store.GetInt(key, 1), 1) << c.name << " " << key;
        }
        // No case stores 42, so a lost key cannot pass by way of its fallback.
        for (const auto& [key, value] : c.kept) EXPECT_EQ(store.GetInt(key, 42), value) << c.name;
        // The copy must match byte for byte, including the zero bytes and the whole of the
        // over-long text.
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), c.text) << c.name;
    }
}

// A settings path that is not a plain file (a link to a device, a pipe, a folder) reads at
// once as defaults with one line; there is nothing to keep a copy of.
TEST_F(PreferenceFileTest, OnlyAPlainFileIsRead) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }},
    };
    for (const auto& c : cases) {
        // Removes a folder as well as a file, and for a link removes the link itself and not the
        // device it points to.
        fs::remove_all(file);
        c.make(file);
        Log caseLog;
        caseLog.Capture(true);
        // Construction has to return at once: /dev/zero has no end, and an ordinary open of a pipe
        // for reading waits until something opens it for writing.
        PreferenceStore store(file, caseLog);
        ASSERT_EQ(caseLog.Lines().size(), 1u) << c.name;
        EXPECT_THAT(caseLog.Lines()[0], HasSubstr("using defaults")) << c.name;
        EXPECT_EQ(store.GetInt("CAKEPOP", 1), 1) << c.name;
        EXPECT_FALSE(fs::exists(file.string() + ".damaged")) << c.name;
    }
}

// A save cut short leaves its temporary file; the next start clears those not written in
// the last minute, whichever side of it (a clock set back dates them later than now), and
// leaves the settings and anything else in the folder alone.
TEST_F(PreferenceFileTest, LeftoversOfAnInterruptedSaveAreRemovedAtStart) {
    // The offset is signed: negative means written before now, positive means dated in the future.
    struct Case {
        const char* name;
        std::chrono::seconds writtenFromNow;
        bool removed;
    };
    using std::chrono::hours;
    using std::chrono::seconds;
    // The limit holds on both sides of now: a temporary file dated 20 seconds ahead stays, one
    // dated an hour ahead goes. The last two rows are old but do not have a temporary file's name,
    // so age alone must not remove them.
    const std::vector<Case> cases = {
        {"preferences.json.tmp.Ab12Cd", -hours(1), true},
        {"preferences.json.tmp.Fu7ure", hours(1), true},
        {"preferences.json.tmp.Yrs4ed", hours(24 * 365 * 20), true},
        {"preferences.json.damaged.tmp.Qq11Ww", -hours(1), true},
        {"preferences.json.damaged.tmp.Rr22Tt", hours(5), true},
        {"preferences.json.tmp.Zz99Yy", seconds(0), false},  // another copy's save under way
        {"preferences.json.tmp.Xx88Ww", seconds(20), false},
        {"notes.txt", -hours(1), false},
        {"preferences.json.damaged", -hours(1), false},
    };
    WriteFile(R"({"CAKEPOP": 0})");
    // Read once from the file system's own clock, so that the offsets share one base and can be
    // added to file times directly.
    const auto now = fs::file_time_type::clock::now();
    for (const auto& c : cases) {
        std::ofstream(directory / c.name) << "{";
        // The stream above is already closed here, so its write cannot replace the date being set.
        fs::last_write_time(directory / c.name, now + c.writtenFromNow);
    }
    // Construction alone does the clearing; no value is set and nothing is flushed.
    PreferenceStore store(file, log);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(directory / c.name), !c.removed) << c.name;
    EXPECT_EQ(store.GetInt("CAKEPOP", 1), 0);
}

TEST_F(PreferenceFileTest, WholeInt32RangeIsKept) {
    // The two limits of a signed 32-bit number, -2^31 and 2^31 - 1, must read as sound values,
    // without a damage line.
    WriteFile(R"({"LOW": -2147483648, "HIGH": 2147483647, "ZERO": 0})");
    PreferenceStore store(file, log);
    EXPECT_EQ(store.GetInt("LOW", 0), -2147483648);
    EXPECT_EQ(store.GetInt("HIGH", 0), 2147483647);
    // The fallback is 5, so a stored zero is told apart from a missing key.
    EXPECT_EQ(store.GetInt("ZERO", 5), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceFileTest, FlushReplacesTheFileAtomicallyAndRoundTrips) {
    // Neither a nor b exists yet, so the first flush has to create both folders.
    const fs::path nested = directory / "a" / "b" / "preferences.json";
    {
        PreferenceStore store(nested, log);
        store.SetInt("CAKEPOP", 0);
        store.SetInt("GENERAL", 1);
        EXPECT_FALSE(fs::exists(nested));  // nothing is written before a flush
        store.Flush();
        // The second flush meets an existing file, so it tests replacing where the first tested
        // creating.
        store.SetInt("CAKEPOP", 1);
        store.SetInt("HALLOWEEN", -5);
        store.Flush();
    }
    // A single name in the folder also shows that no temporary file was left behind.
    EXPECT_THAT(FilesIn(nested.parent_path()), ElementsAre("preferences.json"));
    PreferenceStore again(nested, log);
    // The fallback 9 was never stored, so these values can only come from the file. GENERAL was
    // set before the first flush only and must survive the second.
    EXPECT_EQ(again.GetInt("CAKEPOP", 9), 1);
    EXPECT_EQ(again.GetInt("GENERAL", 9), 1);
    EXPECT_EQ(again.GetInt("HALLOWEEN", 9), -5);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceFileTest, FlushOverDamagedFileRepairsIt) {
    WriteFile("{oops");
    PreferenceStore store(file, log);
    store.SetInt("ICECREAM", 0);
    store.Flush();
    EXPECT_THAT(FilesIn(directory),
                UnorderedElementsAre("preferences.json", "preferences.json.damaged"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{oops");
    // The first store already put its damage line in the fixture's log, so the repaired file is
    // read with a new one.
    Log second;
    second.Capture(true);
    PreferenceStore again(file, second);
    EXPECT_EQ(again.GetInt("ICECREAM", 1), 0);
    EXPECT_TRUE(second.Lines().empty());
}

// The copy beside the file is the last damaged file read: a sound file read and saved
// leaves it, the next damage replaces it.
TEST_F(PreferenceFileTest, TheDamagedCopyIsReplacedOnlyByANewerDamage) {
    const std::string damaged = file.string() + ".damaged";
    // Both texts are damaged but in different ways, and they differ, so the second round shows the
    // first copy being replaced.
    const std::vector<std::string> damages = {R"({"CAKEPOP": 0, "GEN)", R"({"CAKEPOP": "x"})"};
    for (const auto& text : damages) {
        WriteFile(text);
        {
            PreferenceStore store(file, log);
            store.SetInt("LOLLIPOP", 0);
            store.Flush();
        }
        EXPECT_EQ(ReadFile(damaged), text);
        // Reads what the store above has just saved, which is sound, so neither this read nor its
        // flush may touch the copy.
        PreferenceStore sound(file, log);
        sound.SetInt("LOLLIPOP", 1);
        sound.Flush();
        EXPECT_EQ(ReadFile(damaged), text);
        EXPECT_THAT(FilesIn(directory),
                    UnorderedElementsAre("preferences.json", "preferences.json.damaged"));
    }
}

// Until the damaged file has its copy, it is not saved over.
TEST_F(PreferenceFileTest, WithoutItsCopyTheDamagedFileIsNotSavedOver) {
    const fs::path damaged = file.string() + ".damaged";
    fs::create_directories(damaged / "in the way");  // a folder cannot be replaced by the copy
    WriteFile(R"({"CAKEPOP": 0, "GEN)");
    PreferenceStore store(file, log);
    // The copy is tried during construction; its failure is the first line, before anything is
    // saved.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("copy of the damaged file cannot be made"));
    store.SetInt("LOLLIPOP", 0);
    store.Flush();
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[1], HasSubstr("not saved, so that the damaged file is not lost"));
    // The refused flush must leave the damaged text exactly as it was.
    EXPECT_EQ(ReadFile(), R"({"CAKEPOP": 0, "GEN)");

    // With the folder gone, the next flush can make the copy first and then save over the file,
    // without a new store being built.
    fs::remove_all(damaged);
    store.SetInt("LOLLIPOP", 0);
    store.Flush();
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_THAT(log.Lines()[2], HasSubstr("kept as " + damaged.string()));
    EXPECT_EQ(ReadFile(damaged), R"({"CAKEPOP": 0, "GEN)");
    PreferenceStore again(file, log);
    // CAKEPOP was never set here: its 0 was read out of the damaged text and carried into the
    // save.
    EXPECT_EQ(again.GetInt("CAKEPOP", 1), 0);
    EXPECT_EQ(again.GetInt("LOLLIPOP", 1), 0);
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(PreferenceFileTest, FailedWriteLogsOnceAndKeepsTheValues) {
    WriteFile("{}");
    // The parent of this path is a plain file, so no folder can be made there and each flush must
    // fail.
    const fs::path blocked = file / "preferences.json";  // a file stands where the folder goes
    PreferenceStore store(blocked, log);
    store.SetInt("GENERAL", 0);
    EXPECT_NO_THROW(store.Flush());
    EXPECT_NO_THROW(store.Flush());
    // One line in all for the construction and both flushes: a repeated failure is not reported
    // again.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr(blocked.string()));
    EXPECT_EQ(store.GetInt("GENERAL", 1), 0);
    EXPECT_EQ(ReadFile(), "{}");
}

TEST_F(PreferenceFileTest, EmptyPathKeepsValuesInMemory) {
    PreferenceStore store({}, log);
    store.SetInt("LOLLIPOP", 0);
    store.Flush();
    EXPECT_EQ(store.GetInt("LOLLIPOP", 1), 0);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(FilesIn(directory).empty());
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    // A null value clears the variable. The old value is copied into a string first, because
    // setting the variable may invalidate the pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) saved = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that was unset before is unset again, not left as an empty string.
    ~ScopedEnv() {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    // Only the pointer is held, so the name must outlive this object; the string literals used
    // here do.
    const char* name;
    std::optional<std::string> saved;
};

// The environment belongs to the whole process, so each block restores it before the next one
// begins.
TEST(PreferenceStorePath, DefaultPathFollowsTheConfigFolder) {
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/xdg");
        ScopedEnv home("HOME", "/home/kid");
        EXPECT_EQ(PreferenceStore::DefaultPath(),
                  fs::path("/tmp/xdg/fingerfamily/preferences.json"));
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", "/home/kid");
        EXPECT_EQ(PreferenceStore::DefaultPath(),
                  fs::path("/home/kid/.config/fingerfamily/preferences.json"));
    }
    {
        // A relative config folder is ignored, and the path falls back to the one under HOME, as
        // if the variable were unset.
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative/dir");
        ScopedEnv home("HOME", "/home/kid");
        EXPECT_EQ(PreferenceStore::DefaultPath(),
                  fs::path("/home/kid/.config/fingerfamily/preferences.json"));
    }
}

}  // namespace
}  // namespace ff
