// The busiest tap-and-pop play: the balloon stream of "popPlay" with all 80
// balloons alive under physics. One headless frame, one frame drawn off screen,
// and the whole scene from its start to the load of the next toy scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScenes.h"
#include "play/Random.h"

namespace {

// The seed whose first draw is the balloon play; the scene is drawn again if not.
constexpr std::uint64_t kBalloonSeed = 16;

ff::play::Random* AreaOf(ff::Runtime& runtime) {
    auto area = runtime.Find("PlayArea");
    return area ? area->Get<ff::play::Random>() : nullptr;
}

std::unique_ptr<ff::GameSession> StartBalloons(bool drawn, std::string& error) {
    ff::SessionOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.scene = "popPlay";
    options.seed = kBalloonSeed;
    options.assetDir = FF_ASSET_DIR;
    // A screenshot far in the future gives the session its off-screen renderer.
    if (drawn) options.screenshots.push_back({1e9, "/dev/null"});
    auto session = std::make_unique<ff::GameSession>(options);
    if (!session->Start(error)) return nullptr;
    ff::Runtime& runtime = session->GetRuntime();
    while (runtime.ActiveSceneName() != "popPlay" && runtime.Time() < 2.0) session->Step();
    for (int tries = 0; tries < 60; ++tries) {
        auto* area = AreaOf(runtime);
        if (area && ff::play::KindFor(area->sceneNo) == ff::play::PopKind::Balloons) return session;
        runtime.LoadScene("popPlay");
        session->Step();
    }
    error = "popPlay never drew the balloon play";
    return nullptr;
}

// Runs until the whole stream is alive.
bool FillStream(ff::GameSession& session) {
    ff::Runtime& runtime = session.GetRuntime();
    const double limit = runtime.Time() + 30.0;
    while (runtime.Time() < limit) {
        auto* area = AreaOf(runtime);
        if (!area) return false;
        if (area->SpawningDone()) return true;
        session.Step();
    }
    return false;
}

int Alive(ff::Runtime& runtime) {
    auto area = runtime.Find("PlayArea");
    return area ? static_cast<int>(area->Children().size()) : 0;
}

void FrameOfTheFullStream(benchmark::State& state, bool drawn) {
    std::string error;
    auto session = StartBalloons(drawn, error);
    if (!session || !FillStream(*session)) {
        state.SkipWithError(error.empty() ? "the stream did not fill" : error.c_str());
        return;
    }
    ff::Runtime& runtime = session->GetRuntime();
    // The play goes on: without its chaining the scene stays with every balloon.
    runtime.Destroy(runtime.Find("GameController"));
    for (auto _ : state) {
        session->Step();
        if (drawn) runtime.Render();
    }
    state.counters["alive"] = Alive(runtime);
    state.counters["peak_MiB"] = ff::bench::PeakMemoryMiB();
}

void PopPlayFrameHeadless(benchmark::State& state) {
    FrameOfTheFullStream(state, false);
}
BENCHMARK(PopPlayFrameHeadless)->Unit(benchmark::kMicrosecond);

void PopPlayFrameRendered(benchmark::State& state) {
    FrameOfTheFullStream(state, true);
}
BENCHMARK(PopPlayFrameRendered)->Unit(benchmark::kMicrosecond);

void WholeBalloonPopPlay(benchmark::State& state) {
    long frames = 0;
    int most = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        auto session = StartBalloons(false, error);
        if (!session) {
            state.SkipWithError(error.c_str());
            return;
        }
        ff::Runtime& runtime = session->GetRuntime();
        auto area = runtime.Find("PlayArea");
        state.ResumeTiming();
        while (!area->IsDestroyed() && runtime.Time() < 60.0) {
            session->Step();
            ++frames;
            if (!area->IsDestroyed())
                most = std::max(most, static_cast<int>(area->Children().size()));
        }
        if (!area->IsDestroyed()) {
            state.SkipWithError("the balloon play did not end");
            return;
        }
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    ff::bench::ReportFrames(state, frames);
    state.counters["most_alive"] = most;
}
BENCHMARK(WholeBalloonPopPlay)->Unit(benchmark::kMillisecond);

}  // namespace
