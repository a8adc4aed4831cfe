// The empty frame: 3600 frames of nothing but a clear and a present in a
// window, what any drawn frame costs before the first picture.
#include <chrono>
#include <cstdio>
#include <string>

#include "workload_report.h"
#include "workload_window.h"
#include "workloads.h"

namespace ff {
namespace {

constexpr int kFrames = 3600;
// The game's default background, so that the clear is the one its frames start with.
constexpr Color kBackground{0.53f, 0.81f, 0.98f, 1.0f};

}  // namespace

int RunW0(const WorkloadOptions& options) {
    if (!options.render) {
        std::fprintf(stderr, "W0 is a drawn frame and needs --render\n");
        return 2;
    }
    std::string error;
    auto window = WorkloadWindow::Open(error);
    if (!window) {
        std::fprintf(stderr, "W0 --render: %s\n", error.c_str());
        return 1;
    }
    Renderer& renderer = window->GetRenderer();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        if (!window->PumpEvents()) {
            std::fprintf(stderr, "W0: the window was closed after %d frames\n", frame);
            return 1;
        }
        renderer.BeginFrame(kBackground);
        renderer.EndFrame();
    }
    const auto end = std::chrono::steady_clock::now();
    ReportFrames("W0", kFrames, std::chrono::duration<double, std::milli>(end - start).count());
    std::printf("W0 rendered in %s\n", window->Describe().c_str());
    return 0;
}

}  // namespace ff
