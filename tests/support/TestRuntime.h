// Helpers for tests: a bare headless runtime over a scratch asset directory, and
// the whole game run headless over the built assets.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ScratchDir.h"
#include "game/GameSession.h"
#include "platform/core/Calendar.h"
#include "platform/core/PreferenceStore.h"
#include "platform/headless/FileDecoder.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Runtime.h"

namespace ff::test {

// The moment every test's game sees unless the test is about the calendar (the build's
// FF_TEST_DATE): a day of no season, so nothing a test checks hangs on the day it runs.
inline constexpr const char* kTestDate = FF_TEST_DATE;

// What a test's own game session starts from: headless, settings in memory, every log line
// kept, the tests' moment, over `assetDir`.
inline SessionOptions TestSessionOptions(const std::filesystem::path& assetDir) {
    SessionOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.captureLog = true;
    options.date = kTestDate;
    options.assetDir = assetDir;
    return options;
}

// A runtime with no window, no sound, preferences in memory and whatever
// behaviours the test registers; scenes are written by the test.
class TestRuntime {
  public:
    explicit TestRuntime(glm::ivec2 screen = {1280, 720}) : host(screen), prefs("", log) {}

    BehaviourRegistry registry;

    Runtime& Get() {
        if (!runtime) {
            RuntimeConfig config;
            config.assetDir = dir.Path();
            config.seed = 7;
            config.mute = true;
            config.decoder = std::make_shared<FileDecoder>();
            runtime = std::make_unique<Runtime>(config, registry, host, nullptr, nullptr, prefs);
            runtime->SetCalendar(std::make_unique<FixedCalendar>(*ParseLocalDate(kTestDate)));
            runtime->GetLog().Capture(true);
        }
        return *runtime;
    }
    void WriteScene(const std::string& name, const nlohmann::json& objects) {
        std::filesystem::create_directories(dir.Path() / "scenes");
        std::ofstream(dir.Path() / "scenes" / (name + ".json"))
            << nlohmann::json{{"name", name}, {"objects", objects}}.dump(1);
    }
    void WriteTemplate(const std::string& name, const nlohmann::json& object) {
        std::filesystem::create_directories(dir.Path() / "templates");
        std::ofstream(dir.Path() / "templates" / (name + ".json")) << object.dump(1);
    }
    // Advances whole frames of 1/60 s until `seconds` of game time have passed.
    void Run(double seconds) {
        double end = Get().Time() + seconds - 1e-9;
        while (Get().Time() < end) Get().Frame(1.0 / 60.0);
    }
    const std::filesystem::path& AssetDir() const { return dir.Path(); }

  private:
    ScratchDir dir;
    HeadlessHost host;
    Log log;
    PreferenceStore prefs;
    std::unique_ptr<Runtime> runtime;
};

// The real game, headless, over the built assets.
class TestGame {
  public:
    explicit TestGame(SessionOptions options = {}) {
        options.headless = true;
        if (!options.date) options.date = kTestDate;
        options.memoryPrefs = !options.prefs.has_value();
        options.assetDir = FF_ASSET_DIR;
        options.captureLog = true;
        session = std::make_unique<GameSession>(options);
    }
    bool Start() {
        std::string error;
        bool ok = session->Start(error);
        startError = error;
        return ok;
    }
    Runtime& Get() { return session->GetRuntime(); }
    GameSession& Session() { return *session; }
    void Run(double seconds) {
        double end = Get().Time() + seconds - 1e-9;
        while (Get().Time() < end) session->Step();
    }
    // Runs frames until the named scene is running (at most `limit` seconds).
    bool RunUntilScene(const std::string& name, double limit = 5.0) {
        double end = Get().Time() + limit;
        while (Get().ActiveSceneName() != name && Get().Time() < end) session->Step();
        return Get().ActiveSceneName() == name;
    }
    std::string startError;

  private:
    std::unique_ptr<GameSession> session;
};

}  // namespace ff::test
