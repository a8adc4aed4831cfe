// One scene played headless and drawn as a child would see it, each frame at a fixed pace fed
// to the flash measure: left to itself or tapped all over, with lively or calm motion.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FlashMeasure.h"

namespace ff {

struct FlashRunSetup {
    std::string scene;
    std::filesystem::path assets;
    std::filesystem::path scratch;  // a folder for the frames read back, emptied after
    double seconds = 20.0;
    double framesPerSecond = 30.0;
    bool calm = false;
    bool taps = false;
    std::uint64_t seed = 4;
    std::string date = "2026-03-14T12:00:00";
};

struct FlashFigures {
    bool drawn = false;  // false when the run could not be drawn
    std::string error;
    int frames = 0;
    float widestShare = 0;  // of the screen flashing together, 0 to 1
    int flashes = 0;
    int mostInASecond = 0;
    std::vector<double> flashTimes;  // game seconds at which each flash closed
};

FlashFigures MeasureFlashes(const FlashRunSetup& setup, const FlashRules& rules = {});

// The scenes measured: every scene a child can reach.
std::vector<std::string> FlashScenes();

}  // namespace ff
