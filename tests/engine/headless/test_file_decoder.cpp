// The headless file decoder reads a picture's size from its header and its pixels only when
// first needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "PngWrite.h"
#include "ScratchDir.h"
#include "platform/headless/FileDecoder.h"
#include "platform/media/MediaFiles.h"

namespace ff {
namespace {

TEST(LazyPictures, TheSizeComesFromTheHeaderAndThePixelsWhenFirstNeeded) {
    const test::ScratchDir dir;
    const auto file = dir.Path() / "lazy-picture.png";
    ASSERT_TRUE(test::WritePng(file, 6, 3, 10, 20, 30, 200));
    std::string error;
    auto picture = LoadPicture(std::make_shared<FileDecoder>(), file.string(), "lazy", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 6);
    EXPECT_EQ(picture->height, 3);
    EXPECT_FALSE(picture->HoldsPixels());  // nothing decoded yet
    EXPECT_EQ(picture->AlphaAt(5, 2), 200);
    EXPECT_EQ(picture->Pixels().size(), 18u);
    std::filesystem::remove(file);
    EXPECT_EQ(picture->AlphaAt(0, 0), 200);  // kept once read
    EXPECT_EQ(picture->AlphaAt(6, 0), 0);    // outside
}

}  // namespace
}  // namespace ff
