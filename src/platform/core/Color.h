// An RGBA colour with components in [0, 1].
#pragma once

namespace ff {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace ff
