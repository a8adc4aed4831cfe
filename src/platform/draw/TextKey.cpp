/*
 * Builds the cache key of a rendered text and splits off the opacity that would otherwise change
 * that key on every step of a fade.
 */
#include "platform/draw/TextKey.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ff {

std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

// The larger alpha is taken out: 0.5 and 0.25 return 0.5 and leave 1 and 0.5, keeping their ratio.
float TakeTextOpacity(Color& fill, Color& outline) {
    const float opacity = std::clamp(std::max(fill.a, outline.a), 0.0f, 1.0f);
    if (opacity <= 0.0f) return 0.0f;
    fill.a /= opacity;
    outline.a /= opacity;
    return opacity;
}

std::string TextKey(const std::string& text, int pixelSize, Color fill, Color outline) {
    std::string key = text;
    key.push_back('\0');
    // The size's bytes, then one byte for each of the eight colour components.
    char extra[sizeof pixelSize + 8];
    std::memcpy(extra, &pixelSize, sizeof pixelSize);
    const Color colors[2] = {fill, outline};
    char* at = extra + sizeof pixelSize;
    for (const Color& c : colors)
        for (float component : {c.r, c.g, c.b, c.a}) *at++ = static_cast<char>(ToByte(component));
    key.append(extra, sizeof extra);
    return key;
}

}  // namespace ff
