// The `workload` program: `workload W0 --render`, `workload W1 [--render]` or
// `workload W2 [--no-sleep] [--continuous]`.
#include <CLI/CLI.hpp>

#include "workloads.h"

// Maps each subcommand onto one workload and returns that workload's result as the exit status.
// The three subcommands write into one shared options object, which the chosen run receives whole,
// so a flag that was not given keeps its default.
int main(int argc, char** argv) {
    CLI::App app{"Runs one of the engine's fixed benchmark workloads"};
    app.require_subcommand(1);
    ff::WorkloadOptions options;
    const char* renderHelp = "draw each frame in a 1280x800 window, vsync off, no frame cap";
    CLI::App* w0 = app.add_subcommand("W0", "empty frames: a clear and a present");
    w0->add_flag("--render", options.render, renderHelp);
    CLI::App* w1 = app.add_subcommand("W1", "1000 sprites with restarting tweens");
    w1->add_flag("--render", options.render, renderHelp);
    CLI::App* w2 = app.add_subcommand("W2", "physics rain: rising circles, falling eggs");
    w2->add_flag("--no-sleep", options.noSleep, "never let bodies sleep");
    w2->add_flag("--continuous", options.continuous, "sweep moving bodies against walls");
    // The macro returns from main itself on a parse error or a help request, so the lines below
    // see only a valid command line.
    CLI11_PARSE(app, argc, argv);
    if (w0->parsed()) return ff::RunW0(options);
    if (w1->parsed()) return ff::RunW1(options);
    if (w2->parsed()) return ff::RunW2(options);
    return 1;
}
