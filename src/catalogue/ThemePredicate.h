// Turns the five theme toggles of DataFeed into the category predicate that every
// unseen draw puts into its filter, e.g. "cakepop","general".
#pragma once

#include <string>

namespace ff {

class Log;

// Sets DataFeed::predicate from the toggles, falling back to the general sets (and
// switching includeGeneral on) when no theme is on; logs and returns the predicate.
std::string BuildThemePredicate(Log& log);

}  // namespace ff
