// The game's program: parses the command line and runs one game session.
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "game/GameSession.h"
#include "game/InputScript.h"
#include "platform/core/Calendar.h"

namespace {

// The build tree keeps the assets beside the program; an installed program (bin/) finds them
// under the data folder of the same prefix, so any prefix or DESTDIR works without a setting.
std::filesystem::path AssetDirNextTo(const char* argv0) {
    // The error_code overloads report failure through ec and do not throw, so a failed lookup
    // leads to a fallback here and does not end the program.
    std::error_code ec;
    // On Linux /proc/self/exe links to the running binary, and canonical resolves symbolic links,
    // so a program started through a link still looks beside its real file.
    auto self = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0);
    const auto beside = self.parent_path() / "assets";
    // The first parent_path drops the program's name and the second its folder: /usr/bin/game
    // gives /usr/share/fingerfamily/assets.
    const auto installed = self.parent_path().parent_path() / "share" / "fingerfamily" / "assets";
    // The folder beside the program wins when both exist. When neither does, that path is returned
    // all the same, and main's later check names it in its message.
    if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
        return installed;
    return beside;
}

// Both bounds are inclusive and hold for each side. The help text of --size spells them out as
// literals, so a change here needs one there.
constexpr int kSmallestSide = 16, kLargestSide = 16384;

// Splits at the first x, so "1280x720" gives {1280, 720}, while "1x2x3" fails. A false return may
// leave size partly written: "1280x5" has already stored both numbers when the second is found too
// small.
bool ParseSize(const std::string& text, std::pair<int, int>& size) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](const std::string& digits, int& out) {
        // Five digits are enough for 16384 and keep the value at 99999 or less, so std::stoi below
        // can neither overflow nor throw.
        if (digits.empty() || digits.size() > 5) return false;
        // std::stoi would accept leading spaces, a sign or trailing text; allowing digits alone
        // shuts these out.
        for (char c : digits)
            if (c < '0' || c > '9') return false;
        out = std::stoi(digits);
        return out >= kSmallestSide && out <= kLargestSide;
    };
    return number(text.substr(0, x), size.first) && number(text.substr(x + 1), size.second);
}

// A folder the game can play from: one with its scene files.
std::string AssetFolderProblem(const std::filesystem::path& folder) {
    // Errors in ec are not looked at: a folder that cannot be examined counts as missing. An empty
    // result means the folder will do, which suits both a CLI11 validator and main's own check.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "no folder " + folder.string();
    if (!std::filesystem::is_directory(folder / "scenes", ec))
        return folder.string() + " holds no game assets (no scenes folder)";
    return {};
}

// Splits at the first colon, so later ones belong to the file name: "2.5:a:b.png" gives 2.5 and
// "a:b.png".
bool ParseScreenshot(const std::string& text, std::pair<double, std::filesystem::path>& shot) {
    auto colon = text.find(':');
    // There must be text after the colon: "2.5:" has its colon at 3 and a size of 4, so it is
    // refused.
    if (colon == std::string::npos || colon + 1 >= text.size()) return false;
    // std::stod throws both when it finds no number and when the number is out of range; either
    // becomes a plain false.
    try {
        size_t used = 0;
        shot.first = std::stod(text.substr(0, colon), &used);
        // The number must reach right up to the colon: in "2s:a.png" stod uses 1 character but the
        // colon is at 2.
        if (used != colon || shot.first < 0) return false;
    } catch (const std::exception&) {
        return false;
    }
    shot.second = text.substr(colon + 1);
    return true;
}

}  // namespace

// Validators judge the options during the parse, and the values are copied into the session's
// options afterwards. The exit status is 2 for a wrong option or missing assets, 1 when the
// session does not start, and otherwise what Run returns.
int main(int argc, char** argv) {
    // The child has waited since now: the game's clock counts from here.
    const auto launched = std::chrono::steady_clock::now();
    CLI::App app{"Finger Family: a touch-screen game for toddlers"};
    ff::SessionOptions options;
    // CLI11 leaves a flag's variable alone when the flag is absent, so this value is the default.
    options.headless = false;
    options.launched = launched;
    // An empty string stands for an option that was not given. Only filled ones are copied after
    // the parse, so the others keep the defaults of SessionOptions.
    std::string size, date, prefs, scene, input, trace, assets, microphone;
    std::vector<std::string> screenshots;
    // Negative means not given; the validator admits only values above zero, so the two cannot be
    // confused.
    double duration = -1;
    app.set_version_flag("--version", std::string(FF_VERSION), "print the version and exit");
    app.add_flag("--headless", options.headless,
                 "no window and no audio device (default: a window with sound)");
    app.add_option("--duration", duration,
                   "quit after this many seconds of game time (default: play until quit)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                // strtod stops at the first character it cannot use: "5s" leaves end at the s and
                // is refused. It also accepts "inf" and "nan", hence the isfinite test.
                char* end = nullptr;
                const double value = std::strtod(text.c_str(), &end);
                if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value <= 0)
                    return "wants a positive number of seconds, not " + text;
                return {};
            },
            "SECONDS"));
    // The seed stays text through the parse and is converted once afterwards, the default
    // included.
    std::string seed = "1";
    app.add_option("--seed", seed, "seed every random source, a whole number from 0 to 2^64 - 1")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                // For an unsigned type from_chars takes no minus sign, so "-1" is refused and does
                // not wrap round to a huge seed. 2^64 itself fails as out of range, and "12abc"
                // because stop falls short of end.
                std::uint64_t value = 0;
                const char* end = text.data() + text.size();
                const auto [stop, failure] = std::from_chars(text.data(), end, value);
                if (text.empty() || failure != std::errc() || stop != end)
                    return "wants a whole number from 0 to 18446744073709551615, not " + text;
                return {};
            },
            "N"));
    app.add_flag("--windowed", options.windowed,
                 "a window instead of full screen (default: full screen)");
    app.add_option("--size", size,
                   "the screen in pixels, WxH, each from 16 to 16384 (default: 1280x720, full "
                   "screen fills the screen)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                // The pair is scratch: a validator only judges the text. The same function reads
                // it again after the parse, so the two readings agree.
                std::pair<int, int> wh;
                if (ParseSize(text, wh)) return {};
                return "wants WxH with each side from " + std::to_string(kSmallestSide) + " to " +
                       std::to_string(kLargestSide) + " pixels, e.g. 1280x720, not " + text;
            },
            ""))
        ->type_name("WxH");
    // Zero means not given, as the validator accepts nothing below 20.
    float dpi = 0.0f;
    app.add_option("--dpi", dpi,
                   "the screen's dots per inch, from 20 to 2000, which size what a finger "
                   "presses (default: what the display says, else 96)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                float value = 0.0f;
                const char* end = text.data() + text.size();
                const auto [at, problem] = std::from_chars(text.data(), end, value);
                // The range is tested by what it must satisfy, so "nan", which from_chars can
                // read, fails: comparisons with it are false.
                if (problem == std::errc() && at == end && value >= 20.0f && value <= 2000.0f)
                    return {};
                return "wants a number of dots per inch from 20 to 2000, not " + text;
            },
            ""))
        ->type_name("N");
    // "auto" is not translated after the parse; it leaves options.drawing at its default.
    std::string renderer = "auto";
    app.add_option("--renderer", renderer,
                   "auto, gl or software: what draws the window (default: auto, the game's own "
                   "rasterizer where GL could only be a software one: LIBGL_ALWAYS_SOFTWARE set "
                   "or no /dev/dri/renderD* to open; else gl, SDL's renderer)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                if (text == "auto" || text == "gl" || text == "software") return {};
                return "wants auto, gl or software, not " + text;
            },
            ""))
        ->type_name("KIND");
    app.add_flag("--mute", options.mute,
                 "no sound (default: music and sounds as the settings say)");
    app.add_option("--date", date,
                   "the device's local date, YYYY-MM-DD (at noon), or date and time, "
                   "YYYY-MM-DDTHH:MM:SS (default: now)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                if (ff::ParseLocalDate(text)) return {};
                return "wants a real day, YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, not " + text;
            },
            ""))
        ->type_name("DATE");
    app.add_option("--prefs", prefs,
                   "the preference file to use (default: "
                   "$XDG_CONFIG_HOME/fingerfamily/preferences.json)");
    app.add_option("--microphone-file", microphone,
                   "a mono WAV file heard where the microphone would be when a parent records "
                   "(default: $FF_MICROPHONE_FILE, else the microphone; none --headless)");
    app.add_option("--scene", scene, "the scene to load in place of the menu (default: the menu)");
    app.add_option("--input", input,
                   "scripted touches and keys: lines of \"T down|move|up X Y\" or \"T key NAME\" "
                   "(default: none)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                // The parsed script is dropped here; what counts is whether reading it throws, and
                // the exception's text becomes the message. The session is later given the same
                // argument.
                try {
                    ff::ParseInputScript(text);
                } catch (const std::exception& e) {
                    return e.what();
                }
                return {};
            },
            ""))
        ->type_name("FILE");
    app.add_option("--screenshot", screenshots,
                   "T:FILE, the frame at game time T as a PNG (default: none)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                std::pair<double, std::filesystem::path> shot;
                if (ParseScreenshot(text, shot)) return {};
                return "wants T:FILE, e.g. 2.5:menu.png, not " + text;
            },
            ""))
        ->type_name("T:FILE");
    app.add_option("--snapshot", options.snapshots,
                   "game time of a snapshot in the trace (default: none)");
    app.add_option("--trace", trace,
                   "write the trace (JSON lines) to this file (default: no trace)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                // absolute gives a bare name such as "trace.jsonl" a parent, the current
                // directory. Without it parent_path would be empty and the folder test would fail.
                std::error_code ec;
                const auto folder = std::filesystem::absolute(text, ec).parent_path();
                if (!ec && std::filesystem::is_directory(folder, ec)) return {};
                return "no folder " + folder.string() + " to write " + text + " in";
            },
            ""))
        ->type_name("FILE");
    app.add_flag(
        "--debug-log", options.debugLog,
        "print the developers' diagnostic lines too (default: only notes a user can act on)");
    app.add_option("--assets", assets,
                   "the asset directory (default: assets next to the program, or "
                   "../share/fingerfamily/assets from it)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string { return AssetFolderProblem(text); }, ""))
        ->type_name("DIR");
    // Every wrong option ends the program with status 2, as command-line programs do.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version as well. exit prints the text and returns 0 for
        // those two, so they stay successes while the error codes all become 2.
        const int printed = app.exit(e);
        return printed == 0 ? 0 : 2;
    }

    if (duration >= 0) options.duration = duration;
    if (renderer == "gl") options.drawing = ff::WindowDrawing::kSdlRenderer;
    if (renderer == "software") options.drawing = ff::WindowDrawing::kRaster;
    if (dpi > 0.0f) options.dpi = dpi;
    // The result needs no test, since the validator has already read the same text to its end.
    if (!seed.empty()) std::from_chars(seed.data(), seed.data() + seed.size(), options.seed);
    if (!size.empty()) {
        std::pair<int, int> wh;
        ParseSize(size, wh);
        options.size = wh;
    }
    for (auto& text : screenshots) {
        std::pair<double, std::filesystem::path> shot;
        ParseScreenshot(text, shot);
        options.screenshots.push_back(shot);
    }
    if (!date.empty()) options.date = date;
    if (!prefs.empty()) options.prefs = prefs;
    // The option comes first and the environment variable is only a stand-by. A variable that is
    // set but empty counts as not given, because of the test below.
    if (const char* fromEnvironment = std::getenv("FF_MICROPHONE_FILE");
        microphone.empty() && fromEnvironment != nullptr)
        microphone = fromEnvironment;
    if (!microphone.empty()) options.microphoneFile = microphone;
    if (!scene.empty()) options.scene = scene;
    if (!input.empty()) options.input = input;
    if (!trace.empty()) options.trace = trace;
    options.assetDir = assets.empty() ? AssetDirNextTo(argv[0]) : std::filesystem::path(assets);
    // For --assets this repeats the validator's test, but for the default folder it is the first
    // one. It comes before the session is built, so a missing folder ends in a hint about
    // --assets.
    if (const std::string problem = AssetFolderProblem(options.assetDir); !problem.empty()) {
        std::cerr << "fingerfamily: the game's assets are missing: " << problem
                  << " (give their folder with --assets)\n";
        return 2;
    }

    ff::GameSession session(options);
    std::string error;
    // Run is reached only after Start succeeds; on failure Start leaves its reason in error.
    if (!session.Start(error)) {
        std::cerr << "fingerfamily: " << error << "\n";
        return 1;
    }
    return session.Run();
}
