/*
 * Hands each line to the sinks in the order they were added, after storing it if capturing.
 */
#include "platform/core/Log.h"

#include <algorithm>

namespace ff {

void Log::Write(const std::string& line) {
    if (capture) lines.push_back(line);
    for (auto& sink : sinks) sink(line);
}

bool Log::Contains(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace ff
