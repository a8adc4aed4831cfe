// The program itself, headless: the same seed gives the same run, and bad
// command lines are refused with a message instead of a start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "RunQuietly.h"
#include "TestGame.h"

namespace ff {
namespace {

// Every run sees the tests' date unless the command line names its own.
int RunProgram(std::vector<std::string> args) {
    // The search matches a whole argument equal to "--date", so the joined form "--date=..." would
    // not count as the caller's own. The pair goes in front, which leaves the caller's arguments
    // in their order and a last option without a value still last.
    if (std::find(args.begin(), args.end(), "--date") == args.end())
        args.insert(args.begin(), {"--date", test::kTestDate});
    return test::RunQuietly(FF_PROGRAM, std::move(args));
}

// The program's standard output, for the command lines that only print, or its log (its
// standard error) with `redirect` "2>&1 >/dev/null".
std::string ProgramOutput(const std::string& args, const std::string& redirect = "2>/dev/null") {
    std::string text;
    // popen hands the line to a shell. The program's path is put in single quotes here, but `args`
    // and `redirect` go in as they are, so a caller must quote any path of its own.
    FILE* pipe = popen((std::string("'") + FF_PROGRAM + "' " + args + " " + redirect).c_str(), "r");
    // A pipe that can't be opened gives an empty text, which then fails the caller's search for
    // the words it expects.
    if (!pipe) return text;
    char buffer[4096];
    // fread returns less than a full buffer at the end of the output and 0 after it, so the count,
    // not a terminating zero, says how much to append.
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
    // pclose waits for the program to end. Its status is dropped here; tests that check the status
    // use RunProgram.
    pclose(pipe);
    return text;
}

// A file that can't be opened reads as an empty string with no error, so a caller that only
// compares two files must also check that they hold something.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Program, TheSameSeedGivesTheSameTraceEveryTime) {
    test::ScratchDir dir;
    std::vector<std::string> traces;
    for (int run = 0; run < 2; ++run) {
        auto trace = dir.Path() / ("trace" + std::to_string(run) + ".jsonl");
        // The runs share one preferences file but write a trace each, so the second starts with
        // whatever the first left in the preferences and must still give the same trace.
        ASSERT_EQ(RunProgram({"--headless", "--scene", "rhymeEggBreak", "--seed", "4", "--duration",
                              "12", "--snapshot", "11", "--prefs",
                              (dir.Path() / "prefs.json").string(), "--trace", trace.string()}),
                  0);
        traces.push_back(ReadAll(trace));
    }
    // Two missing or empty traces would also be equal, so the size and the snapshot event are
    // checked before the comparison.
    EXPECT_GT(traces[0].size(), 1000u);
    EXPECT_NE(traces[0].find("\"ev\":\"snapshot\""), std::string::npos);
    EXPECT_EQ(traces[0], traces[1]);
}

// Every wrong option ends the program before it starts, with status 2 and a message that
// names the option.
TEST(Program, RefusesABadCommandLineWithStatusTwoNamingTheOption) {
    test::ScratchDir dir;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(dir.File("bad-input.txt")) << "1.0 wave 10 10\n";
    std::filesystem::create_directories(dir.Path() / "empty-assets");
    struct Case {
        std::vector<std::string> args;
        const char* named;  // what the message names
    };
    // Several values lie just past a limit: 2026 is no leap year, so it has no 29 February, and
    // 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit number holds.
    const Case cases[] = {
        {{"--size", "wide"}, "--size"},
        {{"--size", "8x8"}, "--size"},
        {{"--size", "20000x720"}, "--size"},
        {{"--screenshot", "later.png"}, "--screenshot"},
        {{"--screenshot", "-1:shot.png"}, "--screenshot"},
        {{"--date", "2026-13-40"}, "--date"},
        {{"--date", "2026-02-29"}, "--date"},
        {{"--date", "2026-03-14T24:00"}, "--date"},
        {{"--date", "2026-03-14 12:00"}, "--date"},
        {{"--no-such-option"}, "--no-such-option"},
        {{"--input", dir.File("missing.txt")}, "--input"},
        {{"--input", dir.Path().string()}, "--input"},
        {{"--input", "/dev/zero"}, "--input"},
        {{"--input", dir.File("bad-input.txt")}, "--input"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed", "7x"}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--renderer", "vulkan"}, "--renderer"},
        {{"--trace", dir.File("no-folder/trace.jsonl")}, "--trace"},
        {{"--assets", dir.File("no-such-folder")}, "--assets"},
        {{"--assets", (dir.Path() / "empty-assets").string()}, "--assets"},
        {{"--assets", "/"}, "--assets"},
        // A run that could never end.
        {{"--duration", "-1"}, "--duration"},
        {{"--duration", "-0.001"}, "--duration"},
        {{"--duration", "0"}, "--duration"},
        {{"--duration", "nan"}, "--duration"},
        {{"--duration", "inf"}, "--duration"},
        {{"--duration", "soon"}, "--duration"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> all = {FF_PROGRAM, "--headless", "--prefs", dir.File("p.json")};
        all.insert(all.end(), c.args.begin(), c.args.end());
        // If a wrong option were accepted, this short run would still end and the status check
        // would report it. The duration cases bring their own value. After the bare "--seed" the
        // next word is "--duration", so no number follows it.
        if (c.args[0] != "--duration") all.insert(all.end(), {"--duration", "0.5"});
        // EXPECT rather than ASSERT lets the remaining cases run after one fails; the option
        // printed with the failure tells which case it was.
        EXPECT_EQ(test::RunWithOutput(all, "/dev/null", dir.File("errors.txt")), 2) << c.args[0];
        EXPECT_NE(ReadAll(dir.File("errors.txt")).find(c.named), std::string::npos)
            << c.args[0] << ": " << ReadAll(dir.File("errors.txt"));
    }
}

TEST(Program, AnUnknownSceneIsLoggedAndTheMenuComesInstead) {
    test::ScratchDir dir;
    auto trace = dir.Path() / "trace.jsonl";
    // A wrong scene name is not treated like a wrong option: the run must go its full length and
    // end with status 0.
    ASSERT_EQ(RunProgram({"--headless", "--scene", "noSuchScene", "--duration", "1", "--prefs",
                          (dir.Path() / "prefs.json").string(), "--trace", trace.string()}),
              0);
    std::string text = ReadAll(trace);
    // The trace holds JSON, where quotes inside a message are escaped, so the text searched for
    // has a backslash before each quote around the scene's name.
    EXPECT_NE(text.find("no scene named \\\"noSuchScene\\\""), std::string::npos) << text;
    EXPECT_NE(text.find("{\"ev\":\"scene\",\"name\":\"menu\""), std::string::npos) << text;
}

// The console shows what a parent can act on; the developers' diagnostics (the theme
// filter, the catalogue's counts) only when asked for.
TEST(Program, TheLogShowsNotesAndTheDiagnosticsOnlyWhenAsked) {
    test::ScratchDir dir;
    const auto prefs = dir.Path() / "prefs.json";
    // An opening brace followed by a bare word is not valid JSON, which gives the program damage
    // to report. Only the first run's log is checked for that note, so the second doesn't depend
    // on the state the file is left in.
    std::ofstream(prefs) << "{ damaged";
    // ProgramOutput adds no date as RunProgram does, so the tests' date is given here. The
    // preferences path is quoted for the shell.
    const std::string run = std::string("--headless --duration 1 --date ") + test::kTestDate +
                            " --prefs '" + prefs.string() + "'";
    const std::string filter = "\"cakepop\",\"lollipop\",\"icecream\",\"general\"";
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output is thrown away. The other way round both would be thrown away.
    const std::string plain = ProgramOutput(run, "2>&1 >/dev/null");
    EXPECT_NE(plain.find(prefs.string() + " is damaged"), std::string::npos) << plain;
    EXPECT_EQ(plain.find(filter), std::string::npos) << plain;
    const std::string debug = ProgramOutput(run + " --debug-log", "2>&1 >/dev/null");
    EXPECT_NE(debug.find(filter), std::string::npos) << debug;
}

TEST(Program, PrintsTheBuildsVersion) {
    EXPECT_EQ(RunProgram({"--version"}), 0);
    // The whole output is compared, so anything else printed to standard output would fail the
    // test.
    EXPECT_EQ(ProgramOutput("--version"), std::string(FF_VERSION) + "\n");
}

TEST(Program, HelpGivesEveryOptionWithItsDefault) {
    EXPECT_EQ(RunProgram({"--help"}), 0);
    const std::string help = ProgramOutput("--help");
    for (const char* option :
         {"--help",     "--version",   "--headless", "--duration",   "--seed",
          "--windowed", "--size",      "--renderer", "--mute",       "--date",
          "--prefs",    "--scene",     "--input",    "--screenshot", "--snapshot",
          "--trace",    "--debug-log", "--assets",   "--dpi",        "--microphone-file"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Every option line but help's and version's says what happens without it: a default in
    // the text, or the value CLI11 shows after "=".
    std::istringstream lines(help);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
        // An option line is leading space, perhaps a short form such as "-h,", then two dashes and
        // a small letter. Wrapped description lines that don't begin this way are passed over.
        if (!std::regex_search(line, std::regex("^\\s+(-\\w,)?--[a-z]"))) continue;
        ++options;
        // These two are counted before they are skipped, so they are part of the total below.
        if (line.find("--help") != std::string::npos || line.find("--version") != std::string::npos)
            continue;
        EXPECT_TRUE(line.find("default") != std::string::npos ||
                    std::regex_search(line, std::regex("=\\S")))
            << line;
    }
    // Twenty is also the length of the list of names above. A new option has to be added there and
    // counted here, or this fails.
    EXPECT_EQ(options, 20);
    EXPECT_NE(help.find("N=1"), std::string::npos) << help;
}

}  // namespace
}  // namespace ff
