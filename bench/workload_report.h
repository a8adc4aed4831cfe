// What every workload run prints: the time of its frames and the peak memory.
#pragma once

namespace ff {

// The process's peak resident memory (VmHWM of /proc/self/status) in MiB; -1
// when the kernel does not say.
double PeakMemoryMiB();

// "W1 3600 frames: 1234.5 ms (0.343 ms/frame), peak RSS 20.1 MiB"
void ReportFrames(const char* workload, int frames, double milliseconds);

}  // namespace ff
