/*
 * Reads the process's peak memory from the kernel's status text and prints it beside a run's total
 * and average frame time.
 */
#include "workload_report.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace ff {

double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        // Six characters skip the label; a value of 20582 KiB then becomes 20.1 MiB.
        std::istringstream fields(line.substr(6));
        double kib = -1;
        fields >> kib;
        return kib < 0 ? -1.0 : kib / 1024.0;
    }
    return -1.0;
}

void ReportFrames(const char* workload, int frames, double milliseconds) {
    std::printf("%s %d frames: %.1f ms (%.3f ms/frame), peak RSS %.1f MiB\n", workload, frames,
                milliseconds, milliseconds / frames, PeakMemoryMiB());
}

}  // namespace ff
