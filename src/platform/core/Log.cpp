/*
 * Hands each line to the sinks that take its kind, in the order they were attached, after storing
 * it for Contains when capture is on.
 */
#include "platform/core/Log.h"

#include <algorithm>

namespace ff {

void Log::Write(const std::string& line) {
    Send(line, false);
}

void Log::Debug(const std::string& line) {
    Send(line, true);
}

void Log::Send(const std::string& line, bool debug) {
    if (capture) lines.push_back(line);
    for (auto& attached : sinks)
        if (!debug || attached.lines == Lines::kAll) attached.sink(line);
}

bool Log::Contains(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace ff
