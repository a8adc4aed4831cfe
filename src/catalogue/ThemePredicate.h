// Turns the five theme toggles of the game state into the category predicate that every
// unseen draw puts into its filter, e.g. "cakepop","general".
#pragma once

#include <string>

namespace ff {

class Log;
struct GameState;

// Sets the state's predicate from its toggles, falling back to the general sets (and
// switching includeGeneral on) when no theme is on; logs and returns the predicate.
std::string BuildThemePredicate(GameState& state, Log& log);

}  // namespace ff
