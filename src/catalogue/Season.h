// The season of a run, decided once at start-up from the device's calendar month:
// Christmas snow in December, winter snow in December and January, and Halloween's
// months, October and November, in which that theme is on until a parent chooses.
#pragma once

namespace ff {

class Log;
struct GameState;

// Sets the state's christmas, winter and halloweenSeason for a month from 1 to 12.
void ApplySeason(GameState& state, int month, Log& log);

}  // namespace ff
