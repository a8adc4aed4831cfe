// Pictures as the software rasterizer reads them: 32-bit pixels with premultiplied
// alpha, their bytes in the order of the screen they are drawn on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/ClearBlocks.h"

namespace ff {

// Where a 32-bit pixel keeps each channel: the shift of red, green and blue; alpha
// takes the byte left over (which the screen itself ignores).
struct PixelLayout {
    int red = 16;
    int green = 8;
    int blue = 0;

    int Alpha() const { return 48 - red - green - blue; }
    std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) const {
        return static_cast<std::uint32_t>(r) << red | static_cast<std::uint32_t>(g) << green |
               static_cast<std::uint32_t>(b) << blue | static_cast<std::uint32_t>(a) << Alpha();
    }
    // Whether the four shifts are the four bytes of a pixel.
    bool Valid() const;
};

struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, row after row
    bool opaque = false;                // every alpha is 255: drawn without blending
    ClearBlocks clear;                  // where it is clear, when not opaque

    // From straight-alpha bytes R, G, B, A in memory order, `pitch` bytes a row.
    static RasterImage FromRgba(const std::uint8_t* rgba, int width, int height, int pitch,
                                PixelLayout layout);
    // The same from `width` * `height` such pixels held as 32-bit words, turned into
    // the image's own in place, so a large picture is never held twice.
    static RasterImage FromRgbaPixels(std::vector<std::uint32_t>&& rgba, int width, int height,
                                      PixelLayout layout);
    std::size_t Bytes() const { return pixels.size() * sizeof(std::uint32_t); }
};

}  // namespace ff
