// A whole egg-fall scene "eggFallGame" run headless: the eggs' drop, a scripted
// tap on every egg with its shell flying under physics, a drag of each member
// onto its shadow, and the end sequence up to the load of the next play scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScenes.h"
#include "play/EggFallGameController.h"

namespace {

constexpr double kEggsLanded = 2.5;
constexpr double kPerMember = 1.5;
constexpr double kCarryAfterBreak = 0.7;

// Taps every egg in turn and carries its member home once it can be carried.
void ScriptEggs(ff::GameSession& session, ff::EggFallGameController& scene) {
    ff::Runtime& runtime = session.GetRuntime();
    double at = runtime.Time() + 0.1;
    for (const ff::ObjectRef& egg : scene.familyObjects) {
        auto shadow = runtime.Find(egg->Name() + "_shadow");
        if (!shadow) continue;
        const glm::vec3 slot = egg->Position();
        ff::bench::ScriptTouch(session, ff::InputEvent::Kind::Down, slot, at);
        ff::bench::ScriptTouch(session, ff::InputEvent::Kind::Up, slot, at + 0.05);
        ff::bench::ScriptDrag(session, slot, shadow->Position(), at + kCarryAfterBreak);
        at += kPerMember;
    }
}

bool PlayEggFall(ff::GameSession& session, long& frames) {
    ff::Runtime& runtime = session.GetRuntime();
    auto camera = runtime.Find("Main Camera");
    auto* scene = camera ? camera->Get<ff::EggFallGameController>() : nullptr;
    if (!scene) return false;
    const double start = runtime.Time();
    while (runtime.Time() - start < kEggsLanded) {
        session.Step();
        ++frames;
    }
    ScriptEggs(session, *scene);
    const double limit = runtime.Time() + 40.0;
    bool allMatched = false;
    while (!camera->IsDestroyed() && runtime.Time() < limit) {
        session.Step();
        ++frames;
        if (!camera->IsDestroyed() && session.State().objCount == 0) allMatched = true;
    }
    return camera->IsDestroyed() && allMatched;
}

void WholeEggFallWithScriptedTapsAndDrags(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        auto session = ff::bench::StartScene("eggFallGame", error);
        if (!session) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        if (!PlayEggFall(*session, frames)) {
            state.SkipWithError("eggFallGame did not end with five matches");
            return;
        }
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    ff::bench::ReportFrames(state, frames);
}
BENCHMARK(WholeEggFallWithScriptedTapsAndDrags)->Unit(benchmark::kMillisecond);

}  // namespace
