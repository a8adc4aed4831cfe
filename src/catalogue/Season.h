// The season of a run, decided once at start-up from the device's calendar month:
// Christmas snow in December, winter snow in December and January.
#pragma once

namespace ff {

class Log;

// Sets DataFeed::christmas and DataFeed::winter for a month from 1 to 12.
void ApplySeason(int month, Log& log);

}  // namespace ff
