// One toy scene of the real game run headless for the toy box's tests: reached
// from start-up with the scene loaded in place of the menu, a trace to read what
// the child heard, and touches sent where objects are seen.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestGame.h"
#include "catalogue/GameState.h"
#include "platform/scene/Camera.h"

namespace ff::test {

class ToyRun {
  public:
    explicit ToyRun(const std::string& scene, std::uint64_t seed = 1) : scene(scene) {
        SessionOptions options;
        options.scene = scene;
        options.seed = seed;
        options.trace = dir.Path() / "trace.jsonl";
        game = std::make_unique<TestGame>(options);
        ok = game->Start() && game->RunUntilScene(scene);
        start = Get().Time();
    }
    ToyRun(const ToyRun&) = delete;
    ToyRun& operator=(const ToyRun&) = delete;

    // Loads the scene afresh, as the toy box would.
    void Reload() {
        Get().LoadScene(scene);
        Step();
        start = Get().Time();
    }
    Runtime& Get() { return game->Get(); }
    GameState& State() { return game->State(); }
    ObjectRef Find(const std::string& name) { return Get().Find(name); }
    double Elapsed() { return Get().Time() - start; }
    void Step() { game->Session().Step(); }
    void Run(double seconds) {
        const double end = Get().Time() + seconds - 1e-9;
        while (Get().Time() < end) Step();
    }
    template <class Done>
    bool RunUntil(Done done, double limit) {
        const double end = Get().Time() + limit;
        while (!done() && Get().Time() < end) Step();
        return done();
    }

    glm::vec2 Screen(glm::vec3 world) { return Get().MainCamera()->WorldToScreen(world); }
    // Fingers landing together in one frame, lifted in the next.
    void TapScreen(const std::vector<glm::vec2>& points) {
        for (std::size_t i = 0; i < points.size(); ++i)
            Get().QueueInput({InputEvent::Kind::Down, static_cast<int>(i) + 1, points[i]});
        Step();
        for (std::size_t i = 0; i < points.size(); ++i)
            Get().QueueInput({InputEvent::Kind::Up, static_cast<int>(i) + 1, points[i]});
        Step();
    }
    void Tap(const ObjectRef& object) { TapScreen({Screen(object->Position())}); }

    // The trace's events of one kind (its times are rounded to microseconds) ("audio", "log",
    // "scene") from game time `since` on.
    std::vector<nlohmann::json> Events(const std::string& kind, double since = 0.0) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(dir.Path() / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("ev", "") == kind &&
                event.value("t", 0.0) >= since - 1e-4)
                found.push_back(event);
        }
        return found;
    }
    // Sounds heard from `since` on whose clip name starts with `prefix`.
    int SoundsHeard(const std::string& prefix, double since) const {
        int count = 0;
        for (const auto& e : Events("audio", since))
            if (e.value("clip", "").rfind(prefix, 0) == 0 && e.value("mode", "") != "stop") ++count;
        return count;
    }

    std::string scene;
    bool ok = false;
    double start = 0.0;

  private:
    ScratchDir dir;
    std::unique_ptr<TestGame> game;
};

}  // namespace ff::test
