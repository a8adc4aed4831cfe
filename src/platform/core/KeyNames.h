// The names of keys as input scripts write them ("space", "return", "a", "f1"), and the
// codes an input event carries for them: those of the key's character where it has one.
#pragma once

#include <optional>
#include <string>

namespace ff {

// The code of a named key; none for a name that is no key.
std::optional<int> KeyCodeNamed(const std::string& name);

}  // namespace ff
