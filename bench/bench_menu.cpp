// One headless frame of the menu, and the unseen draw of the catalogue.
#include <benchmark/benchmark.h>

#include "catalogue/Catalogue.h"
#include "catalogue/CharacterSets.h"
#include "catalogue/DAL.h"
#include "catalogue/GameState.h"
#include "catalogue/ThemePredicate.h"
#include "game/GameSession.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Runtime.h"

namespace {

// Starts one session and brings it to the menu untimed; each timed iteration is then a single
// Step.
void MenuFrame(benchmark::State& state) {
    ff::SessionOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.assetDir = FF_ASSET_DIR;
    ff::GameSession session(options);
    std::string error;
    if (!session.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The limit of two seconds of game time keeps this loop from running for ever if the menu does
    // not load.
    while (session.GetRuntime().ActiveSceneName() != "menu" && session.GetRuntime().Time() < 2.0)
        session.Step();
    for (auto _ : state) session.Step();
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);

// The catalogue, filled with ten blank sprites a set, is built once outside the timing. An
// iteration makes 10000 draws, so a reported 5 ms means 500 ns a draw.
void TenThousandUnseenDraws(benchmark::State& state) {
    auto catalogue = ff::DataGen();
    for (const auto& set : ff::CharacterSetTable())
        ff::Add_Main(*catalogue, set.familyName, set.category, std::vector<ff::Sprite>(10),
                     set.hideAndSeek);
    ff::GameState game;
    game.NewCatalogue(std::move(catalogue));
    ff::Log log;
    ff::BuildThemePredicate(game, log);
    // The fixed seed keeps runs comparable.
    ff::Random random(3);
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(ff::DAL::DrawUnseenSet(game, log, random));
}
BENCHMARK(TenThousandUnseenDraws)->Unit(benchmark::kMillisecond);

}  // namespace
