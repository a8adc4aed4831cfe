// Helpers for tests of the whole game: its session run headless over the built assets.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "TestRuntime.h"
#include "game/GameSession.h"

namespace ff::test {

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
