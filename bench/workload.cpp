// The `workload` program: `workload W1` or `workload W2 [--no-sleep] [--continuous]`.
#include <CLI/CLI.hpp>

#include "workloads.h"

int main(int argc, char** argv) {
    CLI::App app{"Runs one of the engine's fixed benchmark workloads"};
    app.require_subcommand(1);
    ff::WorkloadOptions options;
    CLI::App* w1 = app.add_subcommand("W1", "1000 sprites with restarting tweens");
    CLI::App* w2 = app.add_subcommand("W2", "physics rain: rising circles, falling eggs");
    w2->add_flag("--no-sleep", options.noSleep, "never let bodies sleep");
    w2->add_flag("--continuous", options.continuous, "sweep moving bodies against walls");
    CLI11_PARSE(app, argc, argv);
    if (w1->parsed()) return ff::RunW1(options);
    if (w2->parsed()) return ff::RunW2(options);
    return 1;
}
