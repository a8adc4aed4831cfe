// Tweens: 1000 sprites of a 32x32 picture scattered over a 1280x800 area, each
// running a move, a scale and a turn that start again as soon as they end, for
// 3600 frames of 1/60 s, headless or drawn in a window. Only the frames are timed.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "workload_movers.h"
#include "workload_report.h"
#include "workload_window.h"
#include "workloads.h"

namespace ff {
namespace {

constexpr int kFrames = 3600;
constexpr double kFrameSeconds = 1.0 / 60.0;
// Half the area's 8 units of height: 100 pixels a unit in an 800-pixel window.
constexpr float kCameraSize = 4.0f;

void AddCamera(Runtime& runtime) {
    ObjectRef camera = runtime.CreateObject("camera");
    camera->SetPosition({0.0f, 0.0f, -10.0f});
    camera->Add<Camera>().orthographicSize = kCameraSize;
}

// Plays the frames on `host`, drawing each with `renderer` when there is one.
int Play(Host& host, Renderer* renderer, WorkloadWindow* window) {
    BehaviourRegistry registry;
    Log log;
    PreferenceStore prefs({}, log);
    RuntimeConfig config;
    config.mute = true;
    Runtime runtime(config, registry, host, renderer, nullptr, prefs);
    runtime.SetDrawEachFrame(renderer != nullptr);
    if (renderer) AddCamera(runtime);

    Random random(20240601u);
    const Sprite picture = MoverPicture();
    std::vector<Mover> movers = MakeMovers(runtime, picture, random);

    Restarts restarts;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        if (window && !window->PumpEvents()) {
            std::fprintf(stderr, "W1: the window was closed after %d frames\n", frame);
            return 1;
        }
        runtime.Frame(kFrameSeconds);
        for (Mover& mover : movers) mover.Restart(restarts);
    }
    const auto end = std::chrono::steady_clock::now();

    ReportFrames("W1", kFrames, std::chrono::duration<double, std::milli>(end - start).count());
    if (window)
        std::printf("W1 rendered in %s; %ld frames drawn, %ld left out as unchanged\n",
                    window->Describe().c_str(), runtime.FramesDrawn(), runtime.FramesSkipped());
    std::printf(
        "W1 %zu objects, %d tweens running at the end; restarts: %ld moves, %ld scales, "
        "%ld turns\n",
        movers.size(), runtime.Tweens().TotalCount(), restarts.moves, restarts.scales,
        restarts.turns);
    return 0;
}

}  // namespace

int RunW1(const WorkloadOptions& options) {
    if (!options.render) {
        HeadlessHost host;
        return Play(host, nullptr, nullptr);
    }
    std::string error;
    auto window = WorkloadWindow::Open(error);
    if (!window) {
        std::fprintf(stderr, "W1 --render: %s\n", error.c_str());
        return 1;
    }
    return Play(window->GetHost(), &window->GetRenderer(), window.get());
}

}  // namespace ff
