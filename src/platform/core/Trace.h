// The trace: one JSON object per line with the game time ("t") and the event
// ("ev"), for tests and for looking at a run afterwards.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace ff {

class Trace {
  public:
    explicit Trace(const std::string& file);
    bool Ok() const { return static_cast<bool>(out); }
    void Write(double time, nlohmann::json event);

  private:
    std::ofstream out;
};

}  // namespace ff
