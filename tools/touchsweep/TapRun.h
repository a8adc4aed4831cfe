// One headless run of the game to a moment of a scene, with or without a toddler's
// tap there, and what the child saw and heard in the short while after it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "TapTargets.h"

namespace ff {

struct RunSetup {
    std::string scene;  // loaded in place of the menu ("menu" for the menu itself)
    std::uint64_t seed = 1;
    glm::ivec2 size{1024, 768};
    std::optional<std::string> date;
    std::filesystem::path assets;
    std::filesystem::path trace;  // a scratch file for the run's trace, removed after
};

struct RunRecord {
    bool started = false;
    bool inScene = false;  // the scene was the one running at the moment
    std::string error;
    std::vector<TapTarget> targets;     // what could be touched at the moment, when asked
    std::vector<std::uint64_t> frames;  // what each frame after the moment drew
    std::vector<std::string> sounds;    // the sounds started after the moment, with times
    std::vector<std::string> scenes;    // the scenes loaded after the moment
};

// A tap as a toddler's: one finger down, lifted a tenth of a second later.
inline constexpr double kTapHold = 0.1;

// Runs to `moment` (game seconds from the start), taps at `tap` if given, and
// records `window` seconds after the moment.
RunRecord RunTo(const RunSetup& setup, double moment, const std::optional<glm::vec2>& tap,
                double window, bool wantTargets);

}  // namespace ff
