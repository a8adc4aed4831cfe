// Where a picture is clear: a block is clear only when every texel a bilinear sample
// starting in it mixes is clear, the ones just past its right and bottom edges too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster/ClearBlocks.h"

namespace ff {
namespace {

struct ClearCase {
    const char* name;
    int width, height;
    std::vector<std::array<int, 2>> inked;  // the texels that are not clear
};

class ClearBlocksOf : public ::testing::TestWithParam<ClearCase> {};

// Every sample's start is checked: clear exactly where its block and the texels just
// past the block hold no ink, so never where the sample's own four texels do.
TEST_P(ClearBlocksOf, CallsClearExactlyTheSamplesOfClearTexels) {
    const ClearCase& c = GetParam();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.width) * c.height, 0);
    for (const auto& [x, y] : c.inked)
        pixels[static_cast<std::size_t>(y) * c.width + x] = 0x01000000;
    const ClearBlocks blocks(pixels, c.width, c.height);
    ASSERT_TRUE(blocks.Known());
    const auto inked = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= std::min(y1, c.height - 1); ++y)
            for (int x = x0; x <= std::min(x1, c.width - 1); ++x)
                if (pixels[static_cast<std::size_t>(y) * c.width + x] != 0) return true;
        return false;
    };
    constexpr int kBlock = 1 << ClearBlocks::kShift;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const int bx = x / kBlock * kBlock, by = y / kBlock * kBlock;
            const bool expected = !inked(bx, by, bx + kBlock, by + kBlock);
            ASSERT_EQ(blocks.Clear(x, y), expected) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ClearBlocksOf,
    ::testing::Values(ClearCase{"AllClear", 20, 13, {}},
                      ClearCase{"InkInTheMiddle", 40, 40, {{20, 20}}},
                      // Just past a block's right and bottom edges: its last samples mix it.
                      ClearCase{"InkOnBlockEdges", 33, 25, {{16, 5}, {3, 24}, {32, 0}}},
                      ClearCase{"SmallerThanABlock", 5, 3, {{4, 2}}},
                      ClearCase{
                          "InkAtCornersAndCentre", 9, 9, {{0, 0}, {8, 8}, {4, 4}, {8, 0}, {0, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClearBlocks, PixelsThatAreNotTheImagesAreUnknown) {
    EXPECT_FALSE(ClearBlocks(std::vector<std::uint32_t>(10, 0), 4, 4).Known());
    EXPECT_FALSE(ClearBlocks().Known());
}

}  // namespace
}  // namespace ff
