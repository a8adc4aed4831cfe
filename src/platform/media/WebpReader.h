// The lossless WebP files most baked pictures are shipped in (the smaller of PNG and WebP
// is baked), decoded through libwebp into the pictures' RGBA bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

struct Picture;

// The bytes of a file's start that hold a WebP picture's size.
inline constexpr std::size_t kWebpHeaderBytes = 30;

// Whether the bytes begin as a WebP file does ("RIFF", a length, "WEBP").
bool LooksLikeWebp(std::string_view bytes);
// The size from a WebP file's first kWebpHeaderBytes or more; false when they hold none.
bool WebpSize(std::string_view header, int& width, int& height);
// Width * height pixels, bytes R, G, B, A; false with a message when the bytes are not a
// whole WebP picture.
bool ReadWebp(std::string_view bytes, int& width, int& height, std::vector<std::uint32_t>& rgba,
              std::string& error);

// Whether a file begins as a WebP file does.
bool IsWebpFile(const std::string& file);
// A WebP file's whole picture, both back ends' way of reading one; false with a message
// naming the file when it cannot be read or is over kMaxPictureSide.
bool DecodeWebpFile(const std::string& file, Picture& picture, std::string& error);

}  // namespace ff
