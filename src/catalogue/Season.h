// The season of a run, decided once at start-up from the device's calendar month:
// Christmas snow in December, winter snow in December and January.
#pragma once

namespace ff {

class Log;
struct GameState;

// Sets the state's christmas and winter for a month from 1 to 12.
void ApplySeason(GameState& state, int month, Log& log);

}  // namespace ff
