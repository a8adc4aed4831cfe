// The sweep of touches: over scenes and moments, a tap at everything a child can
// see, each compared with the same run without the tap, to find touches that get
// no answer (no sound, nothing moving or changing on the screen, no new scene).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "TapTargets.h"

namespace ff {

struct SweepOptions {
    std::vector<std::string> scenes;
    std::vector<double> moments;  // game seconds from the start of the run
    std::vector<std::uint64_t> seeds{1};
    glm::ivec2 size{1024, 768};
    std::optional<std::string> date;
    std::filesystem::path assets;
    std::filesystem::path work;  // scratch folder for the runs' traces
    double window = 0.6;         // seconds after the tap in which an answer counts
    int jobs = 1;
};

struct TapResult {
    std::string scene;
    std::uint64_t seed = 1;
    double moment = 0.0;
    TapTarget target;
    bool seen = false;   // something on the screen answered (or a new scene came)
    bool heard = false;  // a sound answered (or a new scene came)
    bool Answered() const { return seen || heard; }
};

struct SweepResult {
    int moments = 0;  // moments at which the scene was running
    std::vector<TapResult> taps;
    std::vector<std::string> errors;
    int Unanswered() const;
    int Silent() const;  // seen but not heard
    int Still() const;   // heard but not seen
};

// Runs the sweep; `progress`, if given, hears of each moment swept.
SweepResult Sweep(const SweepOptions& options,
                  const std::function<void(const std::string&)>& progress = {});

}  // namespace ff
