// The flash measure as a command: plays each scene named, left to itself and tapped all over,
// with lively and with calm motion, and prints the flashes a child saw; it fails when any
// second holds more than three.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "FlashRun.h"

namespace {

// The test is strictly greater, so three flashes in a second still pass and four fail.
constexpr int kMostFlashesAllowed = 3;

}  // namespace

// Exits with 0 when every run stays within the limit, 1 when the worst second of any run is over
// it, and 2 at the first run that could not be drawn, leaving the rest unplayed. Going over the
// limit does not stop the runs, so the table is complete before the verdict.
int main(int argc, char** argv) {
    CLI::App app{"Measures the flashes of the game's scenes in headless frames"};
    ff::FlashRunSetup setup;
    std::vector<std::string> scenes = ff::FlashScenes();
    std::string assets, work = "flash-frames";
    app.add_option("--assets", assets, "the baked asset directory")->required();
    app.add_option("--scenes", scenes, "the scenes measured")->delimiter(',');
    app.add_option("--seconds", setup.seconds, "game seconds of each run")
        ->check(CLI::PositiveNumber);
    app.add_option("--fps", setup.framesPerSecond, "frames measured a second")
        ->check(CLI::PositiveNumber);
    ff::FlashRules rules;
    app.add_option("--area", rules.area, "the share of the screen that must swing together")
        ->check(CLI::Range(0.0, 1.0));
    bool list = false;
    app.add_flag("--list", list, "print the moment of every flash");
    app.add_option("--work", work, "the scratch folder for the frames read back");
    // Returns from main on a bad option or a call for help. The bound variables are filled only
    // here, so the asset path is copied into the setup afterwards.
    CLI11_PARSE(app, argc, argv);
    setup.assets = assets;
    int worst = 0;
    std::printf("%-14s %-7s %-5s %7s %8s %8s %10s\n", "scene", "motion", "taps", "frames",
                "widest %", "flashes", "most in 1s");
    for (const std::string& scene : scenes)
        for (const bool calm : {false, true})
            for (const bool taps : {false, true}) {
                setup.scene = scene;
                setup.calm = calm;
                setup.taps = taps;
                // The four runs of a scene use one folder in turn: a run that is drawn deletes it
                // at its end and the next makes it anew.
                setup.scratch = std::filesystem::path(work) / scene;
                const ff::FlashFigures figures = ff::MeasureFlashes(setup, rules);
                if (!figures.drawn) {
                    std::fprintf(stderr, "%s: %s\n", scene.c_str(), figures.error.c_str());
                    return 2;
                }
                std::printf("%-14s %-7s %-5s %7d %8.1f %8d %10d\n", scene.c_str(),
                            calm ? "calm" : "lively", taps ? "yes" : "no", figures.frames,
                            100.0 * figures.widestShare, figures.flashes, figures.mostInASecond);
                if (list)
                    for (const double t : figures.flashTimes)
                        std::printf("    flash at %.3f s\n", t);
                // Shows each row as its run ends, even when the output goes to a pipe.
                std::fflush(stdout);
                worst = std::max(worst, figures.mostInASecond);
            }
    if (worst > kMostFlashesAllowed) {
        std::printf("more than %d flashes in a second\n", kMostFlashesAllowed);
        return 1;
    }
    return 0;
}
