// Helpers for tests of the game: a bare runtime that holds a game state, and the whole
// session run headless over the built assets.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "TestRuntime.h"
#include "catalogue/GameState.h"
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

// A bare runtime (see TestRuntime) with a game state of its own, which the game's
// behaviours reach as a service.
class TestGameRuntime : public TestRuntime {
  public:
    using TestRuntime::TestRuntime;
    ~TestGameRuntime() override { Close(); }
    GameState& State() { return state; }

  protected:
    void Provide(Runtime& runtime) override { runtime.Services().Add(state); }

  private:
    GameState state;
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
    GameState& State() { return session->State(); }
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
