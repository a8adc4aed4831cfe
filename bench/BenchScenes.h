// What the scene benchmarks share: a headless game session started into one
// scene, scripted touches and drags queued at game times, and the process's
// peak memory.
#pragma once

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "game/GameSession.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

namespace ff::bench {

inline constexpr double kDragSeconds = 0.5;
inline constexpr int kMoveSteps = 20;

// A headless session with `scene` loaded in place of the menu; null, with the
// reason in `error`, when it does not load.
inline std::unique_ptr<GameSession> StartScene(const std::string& scene, std::string& error) {
    SessionOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.scene = scene;
    options.assetDir = FF_ASSET_DIR;
    auto session = std::make_unique<GameSession>(options);
    if (!session->Start(error)) return nullptr;
    Runtime& runtime = session->GetRuntime();
    while (runtime.ActiveSceneName() != scene && runtime.Time() < 2.0) session->Step();
    if (runtime.ActiveSceneName() != scene) error = scene + " did not load";
    return error.empty() ? std::move(session) : nullptr;
}

inline void ScriptTouch(GameSession& session, InputEvent::Kind kind, glm::vec3 world, double at) {
    Camera& camera = *session.GetRuntime().MainCamera();
    session.Queue({at, {kind, 1, camera.WorldToScreen(world)}});
}

// Queues a press at `from`, a carry to `to` and the release, from `at` on.
inline void ScriptDrag(GameSession& session, glm::vec3 from, glm::vec3 to, double at) {
    ScriptTouch(session, InputEvent::Kind::Down, from, at);
    for (int k = 1; k <= kMoveSteps; ++k)
        ScriptTouch(session, InputEvent::Kind::Move,
                    glm::mix(from, to, static_cast<float>(k) / kMoveSteps),
                    at + kDragSeconds * k / kMoveSteps);
    ScriptTouch(session, InputEvent::Kind::Up, to, at + kDragSeconds + 0.05);
}

// The most memory the process has held so far, in MiB.
inline double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The counters every whole-scene benchmark reports: frames a run, time a frame,
// and the peak memory.
inline void ReportFrames(benchmark::State& state, long frames) {
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MiB"] = PeakMemoryMiB();
}

}  // namespace ff::bench
