// Where a picture is clear: per block of texels, whether bilinear samples that start
// in it mix nothing but clear texels, so that drawing them can be left out unread.
#pragma once

#include <cstdint>
#include <vector>

namespace ff {

class ClearBlocks {
  public:
    static constexpr int kShift = 3;  // blocks of 8 by 8 texels

    ClearBlocks() = default;
    // Of `width` * `height` pixels, row after row; a clear pixel is all zero bits.
    ClearBlocks(const std::vector<std::uint32_t>& pixels, int width, int height);

    // Whether the texels (x, y) to (x + 1, y + 1) are clear, for 0 <= x < width and
    // 0 <= y < height: the block holding (x, y) and one texel past it are all clear.
    bool Clear(int x, int y) const {
        return clear[static_cast<std::size_t>(y >> kShift) * across + (x >> kShift)] != 0;
    }
    bool Known() const { return !clear.empty(); }

  private:
    std::vector<std::uint8_t> clear;  // block after block, row after row; empty: unknown
    std::size_t across = 0;
};

}  // namespace ff
