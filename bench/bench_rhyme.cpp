// A whole "rhyme" scene headless: from start-up to the next rhyme scene's load.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "game/GameSession.h"
#include "platform/scene/Runtime.h"

namespace {

// Every iteration plays a fresh session; start-up and teardown happen with the timer paused.
void WholeRhymeScene(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ff::SessionOptions options;
        options.headless = true;
        options.memoryPrefs = true;
        options.assetDir = FF_ASSET_DIR;
        options.scene = "rhyme";
        auto session = std::make_unique<ff::GameSession>(options);
        std::string error;
        if (!session->Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto& runtime = session->GetRuntime();
        while (runtime.ActiveSceneName() != "rhyme") session->Step();
        state.ResumeTiming();
        // Leaving the scene ends the run, and 70 seconds of game time is the limit should that not
        // happen.
        while (runtime.ActiveSceneName() == "rhyme" && runtime.Time() < 70.0) {
            session->Step();
            ++frames;
        }
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // frames adds up over all iterations, so the division gives the average for one scene.
    state.counters["frames"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    // Linux reports ru_maxrss in KiB. It is the peak of the whole process, so earlier benchmarks
    // in the same run count too.
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(WholeRhymeScene)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
