// The browser's program: the same game session as the desktop's, one frame at each of the
// page's animation frames, its settings in the browser's lasting storage. Its assets come in
// two packages: the first, loaded before the program starts, holds what start-up and the
// menu need; the page fetches the rest once the menu is on, and until it is here a scene
// that needs it waits. The page (web/shell.js) hears when it is ready and each frame.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "BrowserStorage.h"
#include "catalogue/StartupScripts.h"
#include "game/GameSession.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Snapshot.h"

namespace {

constexpr const char* kAssetDir = "/assets";  // where the package puts the baked assets
constexpr const char* kPrefsDir = "/prefs";
// The files of the second package, with where each lies in its data (web/split-assets.mjs).
constexpr const char* kLaterList = "/web/later.json";

// clang-format off
EM_JS(void, TellPage, (const char* handler, const char* text), {
    const call = Module[UTF8ToString(handler)];
    if (call) call(UTF8ToString(text));
});

// The page asks for a snapshot with Module.ffSnapshot() (the browser test, to find where
// things are); the program answers at the end of the next frame.
EM_JS(int, SnapshotAsked, (), {
    if (!Module.ffSnapshotAsked) return 0;
    Module.ffSnapshotAsked = false;
    return 1;
});

// Set by the page once every file of the second package is written (web/shell.js).
EM_JS(int, LaterFilesWritten, (), { return Module.ffLaterWritten ? 1 : 0; });

// Whether the browser asks for reduced motion (a system setting the page can read).
EM_JS(int, PageAsksForReducedMotion, (), {
    return typeof matchMedia === "function" &&
           matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// clang-format on

struct WebGame {
    ff::SessionOptions options;
    ff::BrowserStorage storage{kPrefsDir};
    std::unique_ptr<ff::GameSession> session;
    std::set<std::string> later;  // files of the second package, until it is written
};

// The paths of the second package's files; none (all here) when the list cannot be read.
std::set<std::string> LaterFiles() {
    std::set<std::string> files;
    std::ifstream in(kLaterList);
    const auto list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("files") || !list["files"].is_array()) {
        std::fprintf(stderr, "fingerfamily: %s is unreadable: every file counts as here\n",
                     kLaterList);
        return files;
    }
    for (const auto& entry : list["files"])
        if (entry.is_array() && !entry.empty() && entry[0].is_string())
            files.insert(entry[0].get<std::string>());
    return files;
}

// Once the page has written the second package, its files are here and its sets listed.
void TakeLaterFiles(WebGame& game) {
    if (game.later.empty() || !LaterFilesWritten()) return;
    game.later.clear();
    ff::AddArrivedSets(game.session->GetRuntime(), game.session->State());
}

// The few options a page's address may carry (web/shell.js passes them), for the browser
// test: the trace and its snapshots, the scene in place of the menu, the seed, the date.
bool ParseArguments(const std::vector<std::string>& args, ff::SessionOptions& options,
                    std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--mute") {
            options.mute = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = name + " wants a value";
            return false;
        }
        const std::string& value = args[++i];
        if (name == "--trace") {
            options.trace = value;
        } else if (name == "--scene") {
            options.scene = value;
        } else if (name == "--date") {
            options.date = value;
        } else if (name == "--snapshot") {
            char* end = nullptr;
            const double time = std::strtod(value.c_str(), &end);
            if (end == value.c_str() || *end != '\0' || time < 0) {
                error = "--snapshot wants a game time in seconds, not " + value;
                return false;
            }
            options.snapshots.push_back(time);
        } else if (name == "--seed") {
            const auto [stop, failure] =
                std::from_chars(value.data(), value.data() + value.size(), options.seed);
            if (failure != std::errc() || stop != value.data() + value.size()) {
                error = "--seed wants a whole number, not " + value;
                return false;
            }
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    return true;
}

// The canvas's size in CSS pixels: SDL makes its drawing buffer that times the device's
// pixel ratio, and follows the page's size from then on.
std::pair<int, int> CanvasSize() {
    double width = 0, height = 0;
    if (emscripten_get_element_css_size("#canvas", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS ||
        width < 16 || height < 16)
        return {1280, 720};
    return {static_cast<int>(width), static_cast<int>(height)};
}

void Stop(WebGame& game, const char* handler, const std::string& text) {
    game.session.reset();  // writes the settings still pending
    emscripten_cancel_main_loop();
    TellPage(handler, text.c_str());
}

void Frame(void* data) {
    auto& game = *static_cast<WebGame*>(data);
    if (!game.session) {
        // The saved settings are read before the game starts, so it starts with them.
        if (!game.storage.Loaded()) return;
        game.options.size = CanvasSize();
        game.session = std::make_unique<ff::GameSession>(game.options);
        std::string error;
        if (!game.session->Start(error)) {
            std::fprintf(stderr, "fingerfamily: %s\n", error.c_str());
            Stop(game, "onGameFailed", error);
            return;
        }
        game.later = LaterFiles();
        game.session->GetRuntime().SetFileArrived([&game](const std::filesystem::path& file) {
            return !game.later.count(file.lexically_normal().string());
        });
        if (!game.session->StepFrame()) return Stop(game, "onGameOver", "");
        TellPage("onGameReady", "");
        return;
    }
    TakeLaterFiles(game);
    if (!game.session->StepFrame()) return Stop(game, "onGameOver", "");
    if (SnapshotAsked()) {
        const std::string snapshot = ff::SnapshotObjects(game.session->GetRuntime()).dump();
        TellPage("onSnapshot", snapshot.c_str());
    }
    TellPage("onFrame", "");
}

}  // namespace

int main(int argc, char** argv) {
    // Lives as long as the page, which owns it once the main loop starts: that start unwinds
    // main's frame and never returns to it.
    auto owned = std::make_unique<WebGame>();
    WebGame& game = *owned;
    std::string error;
    if (!ParseArguments({argv + 1, argv + argc}, game.options, error)) {
        std::fprintf(stderr, "fingerfamily: %s\n", error.c_str());
        TellPage("onGameFailed", error.c_str());
        return 2;
    }
    // The page is the game's screen: SdlHost treats it as full screen (no key leaves the
    // game), and the page itself asks the browser for the whole screen on the first touch.
    // The game reads the system's wish for calm motion where a desktop gives it.
    if (PageAsksForReducedMotion() != 0) setenv("FF_REDUCED_MOTION", "1", 1);
    game.options.headless = false;
    game.options.windowed = false;
    game.options.assetDir = kAssetDir;
    game.options.prefs = std::string(kPrefsDir) + "/preferences.json";
    game.options.preferencesSaved = [&storage = game.storage] { storage.Save(); };
    emscripten_set_main_loop_arg(Frame, owned.release(), 0, true);
    return 0;
}
