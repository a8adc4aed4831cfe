// A picture asset: pixels loaded once and shared by every sprite that shows it.
// A sprite is a reference to a picture; an empty reference holds no value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ff {

// World units per picture pixel: a 2048 px wide background is 20.48 units wide.
inline constexpr float kPixelsPerUnit = 100.0f;

struct Picture {
    std::string name;  // asset name, e.g. "sets/bear/dad"
    int width = 0;     // pixels
    int height = 0;
    std::vector<std::uint32_t> rgba;  // width * height pixels, 0xAABBGGRR (bytes R,G,B,A)
    // Opaque handle the render back end attaches on first draw.
    mutable std::shared_ptr<void> texture;

    float WorldWidth() const { return static_cast<float>(width) / kPixelsPerUnit; }
    float WorldHeight() const { return static_cast<float>(height) / kPixelsPerUnit; }
    std::uint8_t AlphaAt(int x, int y) const {
        return static_cast<std::uint8_t>(rgba[static_cast<size_t>(y) * width + x] >> 24);
    }
};

using Sprite = std::shared_ptr<const Picture>;

}  // namespace ff
