// Prints the loudness of each scene's mix as heard, one table a scene, and fails when a
// scene misses the mix's targets: `mix_loudness --assets build/assets [--seconds S]`.
#include <CLI/CLI.hpp>
#include <iostream>

#include "MixTable.h"

int main(int argc, char** argv) {
    CLI::App app{"The loudness of each scene's mix as a child hears it"};
    ff::MixRun run;
    std::vector<std::string> scenes = ff::MixScenes();
    app.add_option("--assets", run.assets, "the baked assets")->required();
    app.add_option("--seconds", run.seconds, "game seconds each scene is played")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--seed", run.seed, "the taps' and the game's seed")->capture_default_str();
    app.add_option("--scene", scenes, "scenes to hear (default: every scene)");
    CLI11_PARSE(app, argc, argv);
    std::vector<ff::SceneMix> mixes;
    for (const std::string& scene : scenes) mixes.push_back(ff::HearScene(run, scene));
    std::cout << ff::MixTableText(mixes);
    for (const auto& mix : mixes)
        if (!ff::MixFaults(mix).empty()) return 1;
    return 0;
}
