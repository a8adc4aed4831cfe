// PNG pixels read with libpng's simple reader, encoded with libwebp's lossless coder.
#include "WebpFile.h"

#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace ff::baker {

namespace {

// libwebp's effort, 0 to 9: 4 gives nearly all of the gain of 9 in a fraction of the time.
constexpr int kEffort = 4;

struct PngImage {
    png_image image{};
    ~PngImage() { png_image_free(&image); }
};

struct WebpPicture {
    WebPPicture picture{};
    WebpPicture() { WebPPictureInit(&picture); }
    WebpPicture(const WebpPicture&) = delete;
    WebpPicture& operator=(const WebpPicture&) = delete;
    ~WebpPicture() { WebPPictureFree(&picture); }
};

int Append(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)
        ->append(reinterpret_cast<const char*>(data), size);
    return 1;
}

}  // namespace

std::string LosslessWebpOf(const std::filesystem::path& png) {
    PngImage read;
    read.image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&read.image, png.c_str())) return {};
    read.image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(read.image));
    if (!png_image_finish_read(&read.image, nullptr, rgba.data(), 0, nullptr)) return {};

    WebPConfig config;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kEffort)) return {};
    config.exact = 1;  // the colour of clear pixels is kept, so decoding gives the PNG's bytes
    WebpPicture out;
    out.picture.use_argb = 1;
    out.picture.width = static_cast<int>(read.image.width);
    out.picture.height = static_cast<int>(read.image.height);
    if (!WebPPictureImportRGBA(&out.picture, rgba.data(), out.picture.width * 4)) return {};
    std::string bytes;
    out.picture.writer = Append;
    out.picture.custom_ptr = &bytes;
    if (!WebPEncode(&config, &out.picture)) return {};
    return bytes;
}

cairo_surface_t* ReadBakedPicture(const std::filesystem::path& base) {
    const auto png = std::filesystem::path(base).concat(".png");
    if (std::filesystem::exists(png)) return cairo_image_surface_create_from_png(png.c_str());
    std::ifstream in(std::filesystem::path(base).concat(".webp"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0, height = 0;
    if (!WebPGetInfo(data, bytes.size(), &width, &height))
        return cairo_image_surface_create(CAIRO_FORMAT_INVALID, 0, 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const int stride = cairo_image_surface_get_stride(surface);
    cairo_surface_flush(surface);
    // BGRA bytes are cairo's ARGB32 words on a little-endian machine; cairo wants them
    // premultiplied.
    std::uint8_t* pixels = cairo_image_surface_get_data(surface);
    const auto size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (!WebPDecodeBGRAInto(data, bytes.size(), pixels, size, stride)) {
        cairo_surface_destroy(surface);
        return cairo_image_surface_create(CAIRO_FORMAT_INVALID, 0, 0);
    }
    for (int y = 0; y < height; ++y)
        for (std::uint8_t* p = pixels + static_cast<std::size_t>(y) * stride;
             p < pixels + static_cast<std::size_t>(y) * stride + width * 4; p += 4)
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * p[3] + 127) / 255);
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace ff::baker
