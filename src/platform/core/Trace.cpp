#include "platform/core/Trace.h"

#include <cmath>

namespace ff {

Trace::Trace(const std::string& file) : out(file, std::ios::trunc) {}

void Trace::Write(double time, nlohmann::json event) {
    if (!out) return;
    nlohmann::json line;
    // Frame times are multiples of 1/60; rounding keeps them readable.
    line["t"] = std::round(time * 1e6) / 1e6;
    for (auto& [key, value] : event.items()) line[key] = value;
    out << line.dump() << '\n';
    out.flush();
}

}  // namespace ff
