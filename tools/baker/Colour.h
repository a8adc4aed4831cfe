// Colours for the baker's drawings: a small RGBA value type, mixing helpers and the outline ink.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace ff::baker {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
    constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb Hex(std::uint32_t rgb, double alpha = 1.0) {
    return Rgb{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
               alpha};
}

constexpr Rgb Mix(Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
               a.a + (b.a - a.a) * t};
}

constexpr Rgb WithAlpha(Rgb c, double alpha) {
    return Rgb{c.r, c.g, c.b, alpha};
}

inline constexpr Rgb kWhite = Hex(0xffffff);
inline constexpr Rgb kBlack = Hex(0x000000);
// The dark outline every character and button is drawn with.
inline constexpr Rgb kInk = Hex(0x2b2140);

constexpr Rgb Lighter(Rgb c, double t = 0.35) {
    return Mix(c, WithAlpha(kWhite, c.a), t);
}
constexpr Rgb Darker(Rgb c, double t = 0.25) {
    return Mix(c, WithAlpha(kBlack, c.a), t);
}

inline void Use(cairo_t* cr, Rgb c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

}  // namespace ff::baker
