// Easing curves by name: each maps progress t in [0, 1] to a factor.
#pragma once

#include <string>

namespace ff {

using EaseFunction = float (*)(float);

// The curve of that name; "easeOutExpo" (the default) for an unknown name.
EaseFunction EaseByName(const std::string& name);
bool IsKnownEase(const std::string& name);

}  // namespace ff
