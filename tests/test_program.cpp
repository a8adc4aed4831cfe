// The program itself, headless: the same seed gives the same run, and bad
// command lines are refused with a message instead of a start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "RunQuietly.h"
#include "TestRuntime.h"

namespace ff {
namespace {

// Every run sees the tests' date unless the command line names its own.
int RunProgram(std::vector<std::string> args) {
    if (std::find(args.begin(), args.end(), "--date") == args.end())
        args.insert(args.begin(), {"--date", test::kTestDate});
    return test::RunQuietly(FF_PROGRAM, std::move(args));
}

// The program's standard output, for the command lines that only print, or its log (its
// standard error) with `redirect` "2>&1 >/dev/null".
std::string ProgramOutput(const std::string& args, const std::string& redirect = "2>/dev/null") {
    std::string text;
    FILE* pipe = popen((std::string("'") + FF_PROGRAM + "' " + args + " " + redirect).c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
    pclose(pipe);
    return text;
}

// A file that cannot be opened gives an empty string, not an error, so callers have to check that
// something was read.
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
        // Each run writes a trace of its own, so the second cannot disturb the first before they
        // are compared.
        auto trace = dir.Path() / ("trace" + std::to_string(run) + ".jsonl");
        ASSERT_EQ(RunProgram({"--headless", "--scene", "rhymeEggBreak", "--seed", "4", "--duration",
                              "12", "--snapshot", "11", "--prefs",
                              (dir.Path() / "prefs.json").string(), "--trace", trace.string()}),
                  0);
        traces.push_back(ReadAll(trace));
    }
    // Two missing traces would read as equal empty strings. The size and the snapshot event, asked
    // for at 11 s of a 12 s run, show that there is something to compare.
    EXPECT_GT(traces[0].size(), 1000u);
    EXPECT_NE(traces[0].find("\"ev\":\"snapshot\""), std::string::npos);
    EXPECT_EQ(traces[0], traces[1]);
}

TEST(Program, RefusesABadCommandLine) {
    test::ScratchDir dir;
    const std::vector<std::vector<std::string>> bad = {
        {"--headless", "--size", "wide"},
        {"--headless", "--screenshot", "later.png"},
        {"--headless", "--date", "2026-13-40"},
        {"--headless", "--date", "2026-02-29"},
        {"--headless", "--date", "2026-03-14T24:00"},
        {"--headless", "--date", "2026-03-14 12:00"},
        {"--headless", "--no-such-option"},
        {"--headless", "--input", (dir.Path() / "missing.txt").string()},
        {"--headless", "--input", dir.Path().string()},
        {"--headless", "--input", "/dev/zero"},
        {"--headless", "--seed", "-1"},
        {"--headless", "--seed", "18446744073709551616"},
        {"--headless", "--seed", "7x"},
    };
    for (const auto& args : bad) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--duration", "0.5", "--prefs", (dir.Path() / "p.json").string()});
        EXPECT_NE(RunProgram(all), 0) << args[1] << " " << args[2];
    }
    // A run that could never end is refused too.
    for (const char* duration : {"-1", "-0.001", "0", "nan", "inf", "soon"})
        EXPECT_NE(RunProgram({"--headless", "--duration", duration, "--prefs",
                              (dir.Path() / "p.json").string()}),
                  0)
            << duration;
}

TEST(Program, AnUnknownSceneIsLoggedAndTheMenuComesInstead) {
    test::ScratchDir dir;
    auto trace = dir.Path() / "trace.jsonl";
    ASSERT_EQ(RunProgram({"--headless", "--scene", "noSuchScene", "--duration", "1", "--prefs",
                          (dir.Path() / "prefs.json").string(), "--trace", trace.string()}),
              0);
    std::string text = ReadAll(trace);
    // The message sits inside a JSON string in the trace, so its quotes are looked for with their
    // backslashes.
    EXPECT_NE(text.find("no scene named \\\"noSuchScene\\\""), std::string::npos) << text;
    EXPECT_NE(text.find("{\"ev\":\"scene\",\"name\":\"menu\""), std::string::npos) << text;
}

// The console shows what a parent can act on; the developers' diagnostics (the theme
// filter, the catalogue's counts) only when asked for.
TEST(Program, TheLogShowsNotesAndTheDiagnosticsOnlyWhenAsked) {
    test::ScratchDir dir;
    const auto prefs = dir.Path() / "prefs.json";
    std::ofstream(prefs) << "{ damaged";
    const std::string run = std::string("--headless --duration 1 --date ") + test::kTestDate +
                            " --prefs '" + prefs.string() + "'";
    const std::string filter = "\"cakepop\",\"halloween\",\"lollipop\",\"icecream\",\"general\"";
    const std::string plain = ProgramOutput(run, "2>&1 >/dev/null");
    EXPECT_NE(plain.find(prefs.string() + " is damaged"), std::string::npos) << plain;
    EXPECT_EQ(plain.find(filter), std::string::npos) << plain;
    const std::string debug = ProgramOutput(run + " --debug-log", "2>&1 >/dev/null");
    EXPECT_NE(debug.find(filter), std::string::npos) << debug;
}

TEST(Program, PrintsTheBuildsVersion) {
    EXPECT_EQ(RunProgram({"--version"}), 0);
    EXPECT_EQ(ProgramOutput("--version"), std::string(FF_VERSION) + "\n");
}

TEST(Program, HelpGivesEveryOptionWithItsDefault) {
    EXPECT_EQ(RunProgram({"--help"}), 0);
    const std::string help = ProgramOutput("--help");
    for (const char* option :
         {"--help", "--version", "--headless", "--duration", "--seed", "--windowed", "--size",
          "--renderer", "--mute", "--date", "--prefs", "--scene", "--input", "--screenshot",
          "--snapshot", "--trace", "--debug-log", "--assets"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Every option line but help's and version's says what happens without it: a default in
    // the text, or the value CLI11 shows after "=".
    std::istringstream lines(help);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_search(line, std::regex("^\\s+(-\\w,)?--[a-z]"))) continue;
        ++options;
        if (line.find("--help") != std::string::npos || line.find("--version") != std::string::npos)
            continue;
        EXPECT_TRUE(line.find("default") != std::string::npos ||
                    std::regex_search(line, std::regex("=\\S")))
            << line;
    }
    EXPECT_EQ(options, 18);
    EXPECT_NE(help.find("N=1"), std::string::npos) << help;
}

}  // namespace
}  // namespace ff
