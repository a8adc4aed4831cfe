// One matching scene of the real game run headless, reached from start-up with
// the scene loaded in place of the menu, with touches and drags sent at the
// screen points of world positions.
#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <memory>
#include <string>
#include <vector>

#include "TestGame.h"
#include "catalogue/GameState.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ui.h"
#include "play/Controller2.h"
#include "play/Controller3.h"

namespace ff::test {

inline constexpr double kFrame = 1.0 / 60.0;
inline const char* const kMembers[5] = {"dad", "mom", "bro", "sis", "baby"};

inline bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    return glm::all(glm::epsilonEqual(glm::vec2(a), glm::vec2(b), tolerance));
}

class MatchRun {
  public:
    explicit MatchRun(const std::string& scene, std::uint64_t seed = 1,
                      std::string controllerName = "GameController", SessionOptions options = {})
        : scene(scene), controllerObject(std::move(controllerName)) {
        options.scene = scene;
        options.seed = seed;
        game = std::make_unique<TestGame>(options);
        EXPECT_TRUE(game->Start()) << game->startError;
        EXPECT_TRUE(game->RunUntilScene(scene));
        start = Get().Time();
        controller = Find(controllerObject);
    }
    void Reload() {
        Get().LoadScene(scene);
        game->Session().Step();
        start = Get().Time();
        controller = Find(controllerObject);
    }
    Runtime& Get() { return game->Get(); }
    GameState& State() { return game->State(); }
    ObjectRef Find(const std::string& name) { return Get().Find(name); }
    Controller2& Scene2() { return *controller->Get<Controller2>(); }
    Controller3& Scene3() { return *controller->Get<Controller3>(); }
    double Elapsed() { return Get().Time() - start; }
    // Whether the scene that was started is still the one running.
    bool StillRunning() { return static_cast<bool>(controller); }
    void Step() { game->Session().Step(); }
    void RunTo(double seconds) {
        while (Elapsed() < seconds - 1e-6 && StillRunning()) Step();
    }
    void Run(double seconds) { RunTo(Elapsed() + seconds); }
    // Runs until `done` holds (at most `limit` seconds) and returns the elapsed time.
    template <class Done>
    double RunUntil(Done done, double limit) {
        const double end = Elapsed() + limit;
        while (!done() && Elapsed() < end) Step();
        return Elapsed();
    }

    glm::vec2 Screen(glm::vec3 world) { return Get().MainCamera()->WorldToScreen(world); }
    void Send(InputEvent::Kind kind, glm::vec3 world, int finger = 1) {
        Get().QueueInput({kind, finger, Screen(world)});
        const int count = State().objCount;
        Step();
        if (State().objCount != count) lastMatch = Elapsed();
    }
    // Presses on the first point, carries the finger along straight lines
    // through the others in small steps and lets go on the last.
    void Drag(std::vector<glm::vec3> path, int finger = 1) {
        Send(InputEvent::Kind::Down, path.front(), finger);
        for (std::size_t i = 1; i < path.size(); ++i)
            for (int k = 1; k <= 12; ++k)
                Send(InputEvent::Kind::Move, glm::mix(path[i - 1], path[i], k / 12.0f), finger);
        Send(InputEvent::Kind::Up, path.back(), finger);
    }
    void Drag(glm::vec3 from, glm::vec3 to) { Drag(std::vector<glm::vec3>{from, to}); }
    // A path that goes by the height `y` and reaches `to` straight up or down,
    // keeping clear of the shadows on the way.
    static std::vector<glm::vec3> By(float y, glm::vec3 from, glm::vec3 to) {
        return {from, {from.x, y, from.z}, {to.x, y, to.z}, to};
    }
    void Tap(const std::string& name, double hold = 0.1) {
        auto object = Find(name);
        ASSERT_TRUE(object) << name;
        glm::vec2 at = Screen(object->Position());
        if (auto* ui = object->Get<UiElement>()) {
            const ScreenRect r = ui->Rect();
            at = {r.x + r.w / 2, r.y + r.h / 2};
        }
        Get().QueueInput({InputEvent::Kind::Down, 1, at});
        Run(hold);
        Get().QueueInput({InputEvent::Kind::Up, 1, at});
        Step();
    }
    // Drags every head of scene2 onto its shadow, one after another.
    void MatchAllHeads() {
        const auto heads = Scene2().FamilyHeads();
        for (std::size_t i = 0; i < heads.size(); ++i)
            Drag(heads[i]->Position(), ShadowOf(kMembers[i]));
    }
    bool Sounding(const std::string& name) {
        auto object = Find(name);
        return object && object->Get<AudioSource>()->IsPlaying();
    }
    glm::vec3 ShadowOf(const std::string& member) {
        return Find(std::string(member) + "_shadow")->Position();
    }

    std::string scene;
    std::string controllerObject;
    double start = 0;
    double lastMatch = -1;  // when the count of members to match last changed
    ObjectRef controller;

  private:
    std::unique_ptr<TestGame> game;
};

}  // namespace ff::test
