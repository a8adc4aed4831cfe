// PNG pixels read with libpng's simple reader, encoded with libwebp's lossless, near-lossless
// and lossy coders, each copy not exact decoded again and measured against the drawing.
#include "WebpFile.h"

#include "Likeness.h"

#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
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

struct Rgba {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
};

Rgba ReadPng(const std::filesystem::path& png) {
    PngImage read;
    read.image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&read.image, png.c_str())) return {};
    read.image.format = PNG_FORMAT_RGBA;
    Rgba rgba{std::vector<std::uint8_t>(PNG_IMAGE_SIZE(read.image)),
              static_cast<int>(read.image.width), static_cast<int>(read.image.height)};
    if (!png_image_finish_read(&read.image, nullptr, rgba.bytes.data(), 0, nullptr)) return {};
    return rgba;
}

std::string Encode(const Rgba& rgba, const WebPConfig& config) {
    WebpPicture out;
    out.picture.use_argb = 1;
    out.picture.width = rgba.width;
    out.picture.height = rgba.height;
    if (!WebPPictureImportRGBA(&out.picture, rgba.bytes.data(), rgba.width * 4)) return {};
    std::string bytes;
    out.picture.writer = Append;
    out.picture.custom_ptr = &bytes;
    if (!WebPEncode(&config, &out.picture)) return {};
    return bytes;
}

std::string Lossless(const Rgba& rgba) {
    WebPConfig config;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kEffort)) return {};
    config.exact = 1;  // the colour of clear pixels is kept, so decoding gives the PNG's bytes
    return Encode(rgba, config);
}

// libwebp's near-lossless level: 60 moves a busy pixel's channels by a few steps at most and
// leaves flat colour alone. It may move alpha too, which the check then refuses.
constexpr int kNearLossless = 60;

std::string NearLossless(const Rgba& rgba) {
    WebPConfig config;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kEffort)) return {};
    config.exact = 1;
    config.near_lossless = kNearLossless;
    return Encode(rgba, config);
}

// Lossy colour (sharp chroma at the drawings' edges) over lossless alpha.
std::string Lossy(const Rgba& rgba, float quality) {
    WebPConfig config;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality)) return {};
    config.use_sharp_yuv = 1;
    config.alpha_quality = 100;
    config.exact = 1;
    config.method = kEffort;
    return Encode(rgba, config);
}

// The lossy qualities tried: 75 holds the big soft skies and hills, 85 and 92 the smaller,
// busier drawings.
constexpr float kLossyQualities[] = {75.0f, 85.0f, 92.0f};

// The likeness of a copy to the drawing; 0 when it changes any alpha or cannot be read.
double LikenessOf(const std::string& copy, const Rgba& drawing) {
    int width = 0, height = 0;
    const std::vector<std::uint8_t> decoded = WebpRgba(copy, width, height);
    if (width != drawing.width || height != drawing.height) return 0.0;
    const RgbaView a{drawing.bytes, width, height}, b{decoded, width, height};
    return SameAlpha(a, b) ? VisibleLikeness(a, b) : 0.0;
}

}  // namespace

std::string LosslessWebpOf(const std::filesystem::path& png) {
    const Rgba rgba = ReadPng(png);
    return rgba.bytes.empty() ? std::string() : Lossless(rgba);
}

std::vector<std::uint8_t> WebpRgba(const std::string& bytes, int& width, int& height) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    width = 0;
    height = 0;
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> decoded(
        WebPDecodeRGBA(data, bytes.size(), &width, &height), &WebPFree);
    if (!decoded) return {};
    return {decoded.get(), decoded.get() + static_cast<std::size_t>(width) * height * 4};
}

ChosenWebp SmallestLikeWebpOf(const std::filesystem::path& png) {
    const Rgba rgba = ReadPng(png);
    if (rgba.bytes.empty()) return {};
    ChosenWebp chosen;
    chosen.lossless = Lossless(rgba);
    chosen.bytes = chosen.lossless;
    std::vector<std::string> copies = {NearLossless(rgba)};
    for (float quality : kLossyQualities) copies.push_back(Lossy(rgba, quality));
    std::sort(copies.begin(), copies.end(),
              [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    for (const std::string& copy : copies) {
        if (copy.empty() || copy.size() >= chosen.bytes.size()) continue;
        const double likeness = LikenessOf(copy, rgba);
        if (likeness < kLeastLikeness) continue;
        chosen.bytes = copy;
        chosen.exact = false;
        chosen.likeness = likeness;
        break;
    }
    return chosen;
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
