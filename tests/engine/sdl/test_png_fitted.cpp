// Reading a PNG file straight at a smaller size, a row at a time, as the whole picture scaled
// by SDL, and leaving other sizes and broken files to the whole reading.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PngWrite.h"
#include "ScratchDir.h"
#include "platform/headless/FileDecoder.h"
#include "platform/media/MediaFiles.h"
#include "platform/sdl/PngFitted.h"
#include "platform/sdl/SdlHandles.h"

namespace ff {
namespace {

using test::ScratchDir;

// Checks ReadPngFitted against a reference made in two steps: LoadPicture reads the file whole,
// then SDL_SoftStretchLinear shrinks it to the same size. Both readings start from one PNG, which
// the test writes with libpng in the case's pixel format. The two results are compared channel by
// channel, with some room for rounding. A second test covers the requests that are turned down,
// where the return value, the error text and the still empty output count.
struct FittedCase {
    const char* name;
    int format;  // PNG_FORMAT_...
    glm::ivec2 size;
};

class ReadPngFittedTest : public ::testing::TestWithParam<FittedCase> {};

// Read a row at a time straight at a smaller size, as the whole picture scaled by SDL.
TEST_P(ReadPngFittedTest, MatchesTheWholePictureScaledDown) {
    const FittedCase& c = GetParam();
    ScratchDir dir;
    const int w = 203, h = 151;
    std::vector<std::uint8_t> bytes;
    const int channels = PNG_IMAGE_PIXEL_CHANNELS(c.format);
    // Alpha stays within 128 to 255 and the other channels within 0 to 127, as % and / work from
    // left to right. At x = 100, y = 50 the first channel is 200 % 256 / 2 = 100, the third 400 %
    // 256 / 2 = 72 and alpha 128 + 150 % 128 = 150.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < channels; ++k)
                bytes.push_back(static_cast<std::uint8_t>(
                    k == 3 ? 128 + (x + y) % 128 : (x * (k + 1) + y * 2) % 256 / 2));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = static_cast<png_uint_32>(c.format);
    const auto file = dir.File("fitted.png");
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr));
    std::vector<std::uint32_t> fitted;
    std::string error;
    ASSERT_TRUE(ReadPngFitted(file, c.size, fitted, error)) << error;
    ASSERT_EQ(fitted.size(), static_cast<std::size_t>(c.size.x) * c.size.y);

    auto whole = LoadPicture(std::make_shared<FileDecoder>(), file, "whole", error);
    ASSERT_TRUE(whole) << error;
    ASSERT_EQ(whole->Pixels().size(), static_cast<std::size_t>(w) * h);
    // The surface borrows the picture's pixels, so whole has to outlive it. SDL asks for a
    // non-const pointer, but the stretch only reads from this side.
    SurfacePtr from{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(whole->Pixels().data()), w, h,
                                           32, w * 4, SDL_PIXELFORMAT_RGBA32)};
    std::vector<std::uint32_t> scaled(fitted.size());
    SurfacePtr to{SDL_CreateRGBSurfaceWithFormatFrom(scaled.data(), c.size.x, c.size.y, 32,
                                                     c.size.x * 4, SDL_PIXELFORMAT_RGBA32)};
    ASSERT_EQ(SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr), 0);
    int far = 0;
    for (std::size_t i = 0; i < fitted.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            far += std::abs(static_cast<int>(fitted[i] >> shift & 0xFF) -
                            static_cast<int>(scaled[i] >> shift & 0xFF)) > 6;
    // For 101x75 the limit is 7575 / 50 = 151, so at most 150 of the 30300 channels may be more
    // than 6 apart.
    EXPECT_LT(far, static_cast<int>(fitted.size()) / 50) << "of " << fitted.size() * 4;
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadPngFittedTest,
                         ::testing::Values(FittedCase{"rgba", PNG_FORMAT_RGBA, {190, 140}},
                                           FittedCase{"rgb", PNG_FORMAT_RGB, {101, 75}},
                                           FittedCase{"gray", PNG_FORMAT_GRAY, {202, 150}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadPngFitted, LeavesOtherSizesAndBrokenFilesToTheWholeReading) {
    ScratchDir dir;
    const auto file = dir.File("small.png");
    ASSERT_TRUE(test::WritePng(file, 40, 30, 10, 20, 30, 255));
    std::vector<std::uint32_t> pixels;
    std::string error;
    EXPECT_FALSE(ReadPngFitted(file, {40, 30}, pixels, error)) << "its own size";
    // One side too large is enough to be refused, though 20 rows would fit within 30.
    EXPECT_FALSE(ReadPngFitted(file, {41, 20}, pixels, error)) << "wider than its own";
    EXPECT_FALSE(ReadPngFitted(dir.File("missing.png"), {10, 10}, pixels, error));
    // Cut short inside its pixels: libpng's error comes back as a failure.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // next line reads them.
    std::ofstream(dir.File("cut.png"), std::ios::binary) << bytes.substr(0, bytes.size() - 30);
    EXPECT_FALSE(ReadPngFitted(dir.File("cut.png"), {20, 15}, pixels, error));
    EXPECT_NE(error.find("cut.png"), std::string::npos) << error;
    EXPECT_TRUE(pixels.empty());
}

}  // namespace
}  // namespace ff
