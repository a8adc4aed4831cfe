/*
 * Converts straight-alpha RGBA into the premultiplied pixels the rasterizer blends, either by
 * copying or in place. Both routes note during their single pass whether every alpha is 255, and
 * otherwise build the clear blocks from the finished pixels. Rejected input yields an empty 0 by 0
 * image.
 */
#include "platform/raster/RasterImage.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ff {

namespace {

std::uint8_t Premultiply(std::uint8_t channel, std::uint8_t alpha) {
    // Adding 127 rounds to nearest: 100 at alpha 129 gives 13027 / 255 = 51, not 50. The result
    // never exceeds alpha, so Over can add without carrying between bytes.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

bool PixelLayout::Valid() const {
    // A repeated shift fails: 16, 16, 0 leaves alpha 16, sorted 0, 16, 16, 16.
    std::array<int, 4> shifts{red, green, blue, Alpha()};
    std::sort(shifts.begin(), shifts.end());
    return shifts == std::array<int, 4>{0, 8, 16, 24};
}

RasterImage RasterImage::FromRgba(const std::uint8_t* rgba, int width, int height, int pitch,
                                  PixelLayout layout) {
    RasterImage image;
    if (!rgba || width <= 0 || height <= 0 || pitch < width * 4) return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    bool opaque = true;
    std::uint32_t* out = image.pixels.data();
    for (int y = 0; y < height; ++y) {
        // Stepping by pitch skips any padding after a row.
        const std::uint8_t* in = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x, in += 4) {
            const std::uint8_t a = in[3];
            opaque = opaque && a == 255;
            *out++ =
                layout.Pack(Premultiply(in[0], a), Premultiply(in[1], a), Premultiply(in[2], a), a);
        }
    }
    image.opaque = opaque;
    if (!opaque) image.clear = ClearBlocks(image.pixels, width, height);
    return image;
}

RasterImage RasterImage::FromRgbaPixels(std::vector<std::uint32_t>&& rgba, int width, int height,
                                        PixelLayout layout) {
    RasterImage image;
    // Checked before the loop, so a rejected vector keeps its pixels unchanged.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height)
        return image;
    bool opaque = true;
    for (std::uint32_t& pixel : rgba) {
        std::uint8_t bytes[4];
        // Copied out in memory order, whatever the machine's endianness, before the pixel is
        // overwritten.
        std::memcpy(bytes, &pixel, sizeof bytes);
        opaque = opaque && bytes[3] == 255;
        pixel = layout.Pack(Premultiply(bytes[0], bytes[3]), Premultiply(bytes[1], bytes[3]),
                            Premultiply(bytes[2], bytes[3]), bytes[3]);
    }
    image.width = width;
    image.height = height;
    image.pixels = std::move(rgba);
    image.opaque = opaque;
    if (!opaque) image.clear = ClearBlocks(image.pixels, width, height);
    return image;
}

}  // namespace ff
