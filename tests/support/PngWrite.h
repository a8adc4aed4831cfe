// Test pictures written as PNG files with libpng, the way the baker's files come.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ff::test {

// `rgba` holds width * height pixels of bytes R, G, B, A.
inline bool WritePng(const std::filesystem::path& file, int width, int height,
                     const std::vector<std::uint32_t>& rgba) {
    std::filesystem::create_directories(file.parent_path());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const bool written =
        png_image_write_to_file(&image, file.string().c_str(), 0, rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

// One colour all over.
inline bool WritePng(const std::filesystem::path& file, int width, int height, std::uint8_t r,
                     std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint32_t pixel = static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
                                static_cast<std::uint32_t>(b) << 16 |
                                static_cast<std::uint32_t>(a) << 24;
    return WritePng(file, width, height,
                    std::vector<std::uint32_t>(static_cast<size_t>(width) * height, pixel));
}

}  // namespace ff::test
