// The log of a game without a window: each line on standard error, as SDL writes its own.
#pragma once

#include <string>

namespace ff {

void WriteConsoleLog(const std::string& line);

}  // namespace ff
