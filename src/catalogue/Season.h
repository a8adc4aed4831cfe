// The season of a run, decided once at start-up from the device's calendar month:
// Christmas snow in December, winter snow in December and January.
#pragma once

#include <ctime>

namespace ff {

class Log;

// The month (1 to 12) of a moment in the device's local time zone.
int LocalMonth(std::time_t moment);

// Sets DataFeed::christmas and DataFeed::winter for a month from 1 to 12.
void ApplySeason(int month, Log& log);

}  // namespace ff
