// The menu the game falls back on when its own menu scene cannot be loaded: a
// plain sky with the three big buttons, so a damaged install still plays, and a
// touch on the sky or a key still sparkles.
#pragma once

#include <nlohmann/json.hpp>

namespace ff {

inline constexpr const char* kFallbackMenuScene = "fallbackMenu";

// The scene file of the fallback menu, built into the program.
nlohmann::json FallbackMenuScene();

}  // namespace ff
