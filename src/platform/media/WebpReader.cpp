/*
 * Recognises WebP data, reads its size and decodes it into RGBA pixels through libwebp.
 * DecodeWebpFile takes a file the whole way: it reads the bytes up to a limit, refuses too large a
 * picture from its header, then has ReadWebp decode the rest. Both steps get the size from
 * WebpSize, which first asks LooksLikeWebp. No state is kept between calls.
 */
#include "platform/media/WebpReader.h"

#include <webp/decode.h>

#include "platform/core/FileRead.h"
#include "platform/media/MediaFiles.h"
#include "platform/media/Picture.h"

namespace ff {

namespace {

// A lossless picture of kMaxPictureSide squared compresses to far less than its pixels.
constexpr std::size_t kMaxWebpFileBytes = 64u << 20;

}  // namespace

bool LooksLikeWebp(std::string_view bytes) {
    // The length test comes first because substr throws when it starts past the end. Bytes 4 to 7
    // are not compared.
    return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP";
}

bool WebpSize(std::string_view header, int& width, int& height) {
    if (!LooksLikeWebp(header)) return false;
    return WebPGetInfo(reinterpret_cast<const std::uint8_t*>(header.data()), header.size(), &width,
                       &height) != 0 &&
           width > 0 && height > 0;
}

bool ReadWebp(std::string_view bytes, int& width, int& height, std::vector<std::uint32_t>& rgba,
              std::string& error) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int w = 0, h = 0;
    if (!WebpSize(bytes, w, h)) {
        error = "it is not a WebP picture";
        return false;
    }
    // One element per pixel: 100 by 50 gives 5000 elements, 20000 bytes and a stride of 400.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    if (!WebPDecodeRGBAInto(data, bytes.size(), reinterpret_cast<std::uint8_t*>(pixels.data()),
                            pixels.size() * 4, static_cast<int>(stride))) {
        error = "its pixels are damaged";
        return false;
    }
    // The outputs are set only once decoding has succeeded, so a failure leaves the caller's
    // picture as it was.
    width = w;
    height = h;
    rgba = std::move(pixels);
    return true;
}

bool IsWebpFile(const std::string& file) {
    std::string ignored;  // a file that cannot be read is reported by the reader it goes to
    bool cut = false;
    const auto start = ReadTextFileStart(file, ignored, 12, cut);
    return start && LooksLikeWebp(*start);
}

bool DecodeWebpFile(const std::string& file, Picture& picture, std::string& error) {
    std::string readError;
    const auto bytes = ReadTextFile(file, readError, kMaxWebpFileBytes);
    if (!bytes) {
        error = "cannot load picture " + file + ": " + readError;
        return false;
    }
    int width = 0, height = 0;
    // Checked before ReadWebp allocates the pixels. Bytes that are no WebP pass through here and
    // get their message from ReadWebp.
    if (WebpSize(*bytes, width, height) && (width > kMaxPictureSide || height > kMaxPictureSide)) {
        error = PictureTooLarge(file);
        return false;
    }
    if (!ReadWebp(*bytes, picture.width, picture.height, picture.rgba, readError)) {
        error = "cannot load picture " + file + ": " + readError;
        return false;
    }
    return true;
}

}  // namespace ff
