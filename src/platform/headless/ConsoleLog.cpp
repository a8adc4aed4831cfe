/*
 * Writes one log line to standard error, marked as INFO.
 */
#include "platform/headless/ConsoleLog.h"

#include <cstdio>

namespace ff {

void WriteConsoleLog(const std::string& line) {
    std::fprintf(stderr, "INFO: %s\n", line.c_str());
}

}  // namespace ff
