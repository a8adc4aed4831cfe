// A whole shadow-matching scene "scene2" run headless: the staging, five
// scripted drags of the heads onto their shadows, and the end sequence up to
// the load of the next play scene; and one frame of the scene while a head is
// being dragged.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <memory>

#include "BenchScenes.h"
#include "catalogue/FamilyTexts.h"
#include "play/Controller2.h"

namespace {

constexpr double kDraggableAfter = 7.5;  // the heads can be dragged from about 7.3 s
constexpr double kBetweenDrags = 1.0;

std::unique_ptr<ff::GameSession> StartScene2(std::string& error) {
    return ff::bench::StartScene("scene2", error);
}

ff::Controller2* ControllerOf(ff::Runtime& runtime) {
    auto object = runtime.Find("GameController");
    return object ? object->Get<ff::Controller2>() : nullptr;
}

// Runs scene2 from its start to the load of the next play scene.
bool PlayScene2(ff::GameSession& session, long& frames) {
    ff::Runtime& runtime = session.GetRuntime();
    const double start = runtime.Time();
    auto* controller = ControllerOf(runtime);
    if (!controller) return false;
    auto scene = runtime.Find("GameController");
    while (runtime.Time() - start < kDraggableAfter) {
        session.Step();
        ++frames;
    }
    double at = runtime.Time() + 0.1;
    const auto& heads = controller->FamilyHeads();
    for (std::size_t i = 0; i < heads.size(); ++i) {
        auto shadow = runtime.Find(std::string(ff::kFingerNames[i]) + "_shadow");
        if (!shadow) return false;
        ff::bench::ScriptDrag(session, heads[i]->Position(), shadow->Position(), at);
        at += kBetweenDrags;
    }
    const double limit = runtime.Time() + 40.0;
    bool allMatched = false;
    while (!scene->IsDestroyed() && runtime.Time() < limit) {
        session.Step();
        ++frames;
        if (!scene->IsDestroyed() && session.State().objCount == 0) allMatched = true;
    }
    return scene->IsDestroyed() && allMatched;
}

void WholeScene2WithScriptedDrags(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        auto session = StartScene2(error);
        if (!session) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        if (!PlayScene2(*session, frames)) {
            state.SkipWithError("scene2 did not end with five matches");
            return;
        }
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    ff::bench::ReportFrames(state, frames);
}
BENCHMARK(WholeScene2WithScriptedDrags)->Unit(benchmark::kMillisecond);

void Scene2FrameWhileDragging(benchmark::State& state) {
    std::string error;
    auto session = StartScene2(error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    ff::Runtime& runtime = session->GetRuntime();
    const double start = runtime.Time();
    while (runtime.Time() - start < kDraggableAfter) session->Step();
    auto* controller = ControllerOf(runtime);
    ff::Camera& camera = *runtime.MainCamera();
    const glm::vec3 home = controller->FamilyHeads()[0]->Position();
    runtime.QueueInput({ff::InputEvent::Kind::Down, 1, camera.WorldToScreen(home)});
    session->Step();
    long frame = 0;
    for (auto _ : state) {
        // Back and forth near home, never close to the shadow.
        const float dx = 0.5f * static_cast<float>(frame++ % 2);
        runtime.QueueInput(
            {ff::InputEvent::Kind::Move, 1, camera.WorldToScreen(home + glm::vec3(dx, 0, 0))});
        session->Step();
    }
}
BENCHMARK(Scene2FrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
