// The touch sweep as a command: taps at everything a child can see in the named
// scenes at the given moments, and fails when a tap gets no answer.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>

#include "TouchSweep.h"

namespace {

// Used when --scenes is not given. Each name here must be running at one of the swept moments at
// least, or Sweep reports an error for it and the command returns 1.
const std::vector<std::string> kAllScenes = {"menu",    "rhyme",    "rhymeFunkey",  "rhymeEggBreak",
                                             "scene2",  "scene3",   "eggBreakGame", "eggFallGame",
                                             "popPlay", "peekaboo", "goodnight"};

// Each moment is worked out from its index and not by adding up steps, so rounding errors do not
// pile up, and the 1e-9 keeps the last moment when rounding lands just past the end. From 1 to 70
// by 1 gives 70 moments; an end before the start gives none. The step must be above zero or the
// loop would not end, which the check on --step sees to.
std::vector<double> Steps(double from, double to, double step) {
    std::vector<double> moments;
    for (int i = 0; from + i * step <= to + 1e-9; ++i) moments.push_back(from + i * step);
    return moments;
}

// Gives a line such as "menu seed 1 12.00 s at (512, 384) on path (picture)". The scene, seed,
// moment and point are what it takes to play the same tap again.
std::string Describe(const ff::TapResult& tap) {
    char where[64];
    std::snprintf(where, sizeof where, "%.2f s at (%.0f, %.0f)", tap.moment, tap.target.point.x,
                  tap.target.point.y);
    return tap.scene + " seed " + std::to_string(tap.seed) + " " + where + " on " +
           tap.target.path + " (" + tap.target.picture + ")";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Taps at everything visible in the game's scenes and reports touches that get "
        "no answer"};
    ff::SweepOptions options;
    options.scenes = kAllScenes;
    std::string assets, size = "1024x768", work;
    double from = 1.0, to = 70.0, step = 1.0;
    std::vector<double> moments;
    bool list = false, quiet = false;
    app.add_option("--assets", assets, "the baked asset directory")->required();
    app.add_option("--scenes", options.scenes, "the scenes swept")->delimiter(',');
    app.add_option("--moments", moments, "game seconds of the taps (in place of a range)")
        ->delimiter(',');
    app.add_option("--from", from, "the first moment of the range");
    app.add_option("--to", to, "the last moment of the range");
    app.add_option("--step", step, "seconds between moments of the range")
        ->check(CLI::PositiveNumber);
    app.add_option("--seeds", options.seeds, "the runs' seeds")->delimiter(',');
    app.add_option("--size", size, "the screen, WxH");
    app.add_option("--date", options.date, "the game's calendar, YYYY-MM-DD");
    app.add_option("--window", options.window, "seconds after the tap in which an answer counts")
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.jobs, "runs side by side")->check(CLI::PositiveNumber);
    app.add_option("--work", work, "the scratch folder for the runs' traces");
    app.add_flag("--list", list, "print every tap, answered or not");
    app.add_flag("--quiet", quiet, "no progress lines");
    CLI11_PARSE(app, argc, argv);

    // Both numbers must be read: "1024" alone yields one and ends here with 2, the code for bad
    // arguments, while 1 is kept for a sweep that failed.
    if (std::sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2) {
        std::cerr << "touchsweep: --size wants WxH, not " << size << "\n";
        return 2;
    }
    if (!std::filesystem::is_directory(std::filesystem::path(assets) / "scenes")) {
        std::cerr << "touchsweep: " << assets << " holds no scenes: --assets wants the baked "
                  << "asset folder (build/assets)\n";
        return 2;
    }
    options.assets = assets;
    // Moments named one by one replace the range altogether; --from, --to and --step then count
    // for nothing.
    options.moments = moments.empty() ? Steps(from, to, step) : moments;
    // The process id in the folder's name keeps two sweeps running at once from writing over each
    // other's traces, whose file names are the same in every sweep.
    options.work = work.empty() ? std::filesystem::temp_directory_path() /
                                      ("touchsweep-" + std::to_string(::getpid()))
                                : std::filesystem::path(work);
    std::filesystem::create_directories(options.work);

    // Progress goes to stderr, so stdout carries just the report. Sweep calls this from its worker
    // threads, one at a time under its lock.
    auto progress = [quiet](const std::string& line) {
        if (!quiet) std::cerr << line << "\n";
    };
    const ff::SweepResult result = ff::Sweep(options, progress);
    std::error_code ignored;
    // Just the folder named here is deleted; one given with --work stays, as it may hold other
    // files. With the error code a failed removal does not throw, and the report still gets
    // printed.
    if (work.empty()) std::filesystem::remove_all(options.work, ignored);

    for (const std::string& error : result.errors) std::cout << "error: " << error << "\n";
    for (const ff::TapResult& tap : result.taps) {
        if (!tap.Answered())
            std::cout << "unanswered: " << Describe(tap) << "\n";
        else if (list)
            std::cout << (tap.seen ? "seen" : "") << (tap.seen && tap.heard ? "+" : "")
                      << (tap.heard ? "heard" : "") << ": " << Describe(tap) << "\n";
    }
    std::cout << options.scenes.size() << " scenes, " << result.moments << " moments, "
              << result.taps.size() << " taps: " << result.Unanswered() << " unanswered, "
              << result.Silent() << " seen only, " << result.Still() << " heard only\n";
    // A sweep that reached no scene has no unanswered taps either, so at least one moment must
    // have counted before the result is a success.
    return result.Unanswered() == 0 && result.errors.empty() && result.moments > 0 ? 0 : 1;
}
