// A snapshot of what the child sees: every active object with its place, turn,
// scale, picture, visibility, drawing order, opacity and drawn bounds.
#pragma once

#include <nlohmann/json.hpp>

namespace ff {

class Runtime;

nlohmann::json SnapshotObjects(const Runtime& runtime);

}  // namespace ff
