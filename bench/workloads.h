// The fixed benchmark workloads run by the `workload` program: each plays 3600
// frames of 1/60 s, headless or drawn in a window, and prints its time and peak memory.
#pragma once

namespace ff {

struct WorkloadOptions {
    // Bodies never sleep (as in the engine the workload is compared with).
    bool noSleep = false;
    // Physics sweeps moving bodies against static ones (off by default in W2, as in
    // the engine it is compared with).
    bool continuous = false;
    // Every frame is drawn in a 1280x800 window and presented without vsync.
    bool render = false;
};

// The empty frame: a clear and a present (drawn only).
int RunW0(const WorkloadOptions& options);
// Tweens: 1000 sprites, each with three restarting tweens.
int RunW1(const WorkloadOptions& options);
// Physics rain: 80 rising circles and 50 falling eggs in a closed box.
int RunW2(const WorkloadOptions& options);

}  // namespace ff
