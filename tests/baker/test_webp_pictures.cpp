// Most baked pictures are shipped as lossless WebP: the copy decodes to exactly the bytes of
// the PNG it was made from (clear pixels' colour too, which edges blend with), through
// either back end's decoder, and every baked picture reads at its listed size.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScratchDir.h"
#include "WebpFile.h"
#include "platform/headless/FileDecoder.h"
#include "platform/media/MediaFiles.h"
#ifdef FF_HAVE_SDL
#include "platform/sdl/SdlDecoder.h"
#endif

namespace ff {
namespace {

// A picture of every alpha, with colour under the clear pixels, written as an RGBA PNG.
std::string WriteTestPng(const test::ScratchDir& dir) {
    constexpr int kSide = 64;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int v : {x * 4, y * 4, (x * y) % 256, (x + y * kSide) % 256})
                rgba.push_back(static_cast<std::uint8_t>(v));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kSide;
    image.height = kSide;
    image.format = PNG_FORMAT_RGBA;
    const std::string file = dir.File("every_alpha.png");
    EXPECT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr));
    return file;
}

// The largest difference of any channel of any pixel.
int WorstChannelError(const Picture& a, const Picture& b) {
    int worst = 0;
    for (std::size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i)
        for (int shift : {0, 8, 16, 24})
            worst = std::max(worst, std::abs(static_cast<int>((a.rgba[i] >> shift) & 0xff) -
                                             static_cast<int>((b.rgba[i] >> shift) & 0xff)));
    return worst;
}

TEST(WebpPictures, TheCopyOfAPngDecodesToItsExactBytes) {
    test::ScratchDir dir;
    const std::string png = WriteTestPng(dir);
    const std::string webp = dir.File("every_alpha.webp");
    const std::string bytes = baker::LosslessWebpOf(png);
    ASSERT_FALSE(bytes.empty());
    std::ofstream(webp, std::ios::binary) << bytes;
    Picture original;
    std::string error;
    ASSERT_TRUE(FileDecoder().DecodePicture(png, original, error)) << error;
    std::vector<std::pair<const char*, std::shared_ptr<const MediaDecoder>>> decoders = {
        {"file", std::make_shared<FileDecoder>()}};
#ifdef FF_HAVE_SDL
    decoders.emplace_back("sdl", std::make_shared<SdlDecoder>());
#endif
    for (const auto& [name, decoder] : decoders) {
        SCOPED_TRACE(name);
        Picture copy;
        ASSERT_TRUE(decoder->DecodePicture(webp, copy, error)) << error;
        EXPECT_EQ(copy.width, original.width);
        EXPECT_EQ(copy.height, original.height);
        EXPECT_EQ(WorstChannelError(copy, original), 0);
        EXPECT_EQ(copy.rgba, original.rgba);
    }
}

TEST(WebpPictures, EveryBakedPictureReadsAtItsListedSize) {
    std::ifstream in(std::string(FF_ASSET_DIR) + "/manifest.json");
    ASSERT_TRUE(in);
    const auto manifest = nlohmann::json::parse(in);
    int webp = 0;
    for (const auto& entry : manifest.at("pictures")) {
        const std::string name = entry.at("name"), file = entry.at("file");
        webp += file.ends_with(".webp") ? 1 : 0;
        Picture picture;
        std::string error;
        ASSERT_TRUE(
            FileDecoder().DecodePicture(std::string(FF_ASSET_DIR) + "/" + file, picture, error))
            << error;
        EXPECT_EQ(picture.width, entry.at("width").get<int>()) << name;
        EXPECT_EQ(picture.height, entry.at("height").get<int>()) << name;
        EXPECT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width) * picture.height);
    }
    // The baker's drawings are flat colour and soft edges, which WebP holds in less; the
    // program's icons stay PNG for the desktop and the page.
    EXPECT_GE(webp * 10, static_cast<int>(manifest.at("pictures").size()) * 9);
    for (const auto& entry : manifest.at("pictures")) {
        if (entry.at("name").get<std::string>().starts_with("icons/app_")) {
            EXPECT_TRUE(entry.at("file").get<std::string>().ends_with(".png")) << entry.at("name");
        }
    }
}

}  // namespace
}  // namespace ff
