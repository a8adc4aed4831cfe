// One drawing of a frame as the rasterizer records it: a filled polygon or a picture
// mapped onto one, in target pixels, with what drawing it needs worked out beforehand.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/raster/RasterImage.h"

namespace ff {

struct RasterCommand {
    const RasterImage* image = nullptr;  // null: a filled polygon
    std::array<glm::vec2, 4> corners{};  // in target pixels
    int cornerCount = 4;
    glm::ivec4 bounds{0};  // x0, y0, x1, y1 (exclusive), inside the clip
    // The pixels it paints over whatever lies beneath (opaque, upright, not blended),
    // as bounds are given; empty when it paints none so.
    glm::ivec4 cover{0};
    // Texel coordinates (less half a texel) at the target's origin, and how they
    // change a pixel right and a pixel down.
    glm::vec2 uv0{0}, uvPerX{0}, uvPerY{0};
    std::uint32_t color = 0;              // premultiplied fill colour, or the tint
    std::array<std::uint16_t, 4> tint{};  // per byte of a pixel, 0 to 256
    bool tinted = false;
    bool blend = true;

    // Two commands alike paint the same pixels over the same pixels beneath.
    bool operator==(const RasterCommand& other) const = default;
};

}  // namespace ff
