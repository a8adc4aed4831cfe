#include "platform/raster/ClearBlocks.h"

#include <algorithm>

namespace ff {

namespace {

constexpr int kSize = 1 << ClearBlocks::kShift;

// Per block of a texel row, whether its texels and the one after its last are clear.
void ClearAlongRow(const std::uint32_t* row, int width, std::vector<std::uint8_t>& out) {
    for (std::size_t block = 0; block < out.size(); ++block) {
        const int from = static_cast<int>(block) * kSize;
        const int to = std::min(from + kSize + 1, width);
        out[block] =
            std::all_of(row + from, row + to, [](std::uint32_t texel) { return texel == 0; });
    }
}

}  // namespace

ClearBlocks::ClearBlocks(const std::vector<std::uint32_t>& pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
        return;
    across = static_cast<std::size_t>((width + kSize - 1) / kSize);
    const auto down = static_cast<std::size_t>((height + kSize - 1) / kSize);
    clear.assign(across * down, 1);
    std::vector<std::uint8_t> alongRow(across);
    for (int y = 0; y < height; ++y) {
        ClearAlongRow(pixels.data() + static_cast<std::ptrdiff_t>(y) * width, width, alongRow);
        // Row y belongs to its own block row, and is the row past the end of the one above.
        const int own = y / kSize;
        for (const int blockRow : {own, (y % kSize == 0) ? own - 1 : own}) {
            if (blockRow < 0) continue;
            std::uint8_t* blocks = clear.data() + static_cast<std::size_t>(blockRow) * across;
            for (std::size_t block = 0; block < across; ++block) blocks[block] &= alongRow[block];
        }
    }
}

}  // namespace ff
