// A picture asset: pixels loaded once and shared by every sprite that shows it.
// A sprite is a reference to a picture; an empty reference holds no value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/PictureFile.h"

namespace ff {

// World units per picture pixel: a 2048 px wide background is 20.48 units wide.
inline constexpr float kPixelsPerUnit = 100.0f;

// What a back end makes of a picture it knows by the shared reference it is drawn from
// (weak_from_this): a picture that is gone, or a copy, is a new one to it.
struct Picture : std::enable_shared_from_this<Picture> {
    std::string name;  // asset name, e.g. "sets/bear/dad"
    int width = 0;     // pixels
    int height = 0;
    // width * height pixels, 0xAABBGGRR (bytes R,G,B,A), of a picture decoded whole or
    // made in memory.
    std::vector<std::uint32_t> rgba;
    // Or, for a picture whose size was taken from its file's header, where its pixels are
    // read from when needed: the catalogue lists hundreds of pictures and a run shows
    // only some of them.
    std::shared_ptr<PictureFile> file;

    float WorldWidth() const { return static_cast<float>(width) / kPixelsPerUnit; }
    float WorldHeight() const { return static_cast<float>(height) / kPixelsPerUnit; }
    // Empty when they cannot be read.
    const std::vector<std::uint32_t>& Pixels() const { return file ? file->Pixels() : rgba; }
    // Whether the pixels are in memory now.
    bool HoldsPixels() const { return file ? file->Held() : !rgba.empty(); }
    void MarkUsed() const {
        if (file) file->MarkUsed();
    }
    // What a back end made of the picture before its file's pixels were forgotten is out of date.
    std::uint64_t Generation() const { return file ? file->Generation() : 0; }
    // 0 outside the picture or when its pixels cannot be read.
    std::uint8_t AlphaAt(int x, int y) const {
        if (file) file->NoteAlphaRead();
        const auto& pixels = Pixels();
        if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return 0;
        return static_cast<std::uint8_t>(pixels[static_cast<size_t>(y) * width + x] >> 24);
    }
};

using Sprite = std::shared_ptr<const Picture>;

}  // namespace ff
