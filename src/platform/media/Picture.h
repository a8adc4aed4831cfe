// A picture asset: pixels loaded once and shared by every sprite that shows it.
// A sprite is a reference to a picture; an empty reference holds no value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ff {

// World units per picture pixel: a 2048 px wide background is 20.48 units wide.
inline constexpr float kPixelsPerUnit = 100.0f;

struct Picture {
    std::string name;  // asset name, e.g. "sets/bear/dad"
    int width = 0;     // pixels
    int height = 0;
    // width * height pixels, 0xAABBGGRR (bytes R,G,B,A); read through Pixels(),
    // since a picture loaded lazily fills them the first time they are needed.
    mutable std::vector<std::uint32_t> rgba;
    // Reads the pixels of a picture whose size was taken from its file's header:
    // the catalogue lists hundreds of pictures and a run shows only some of them.
    // On failure it says why, and the picture draws nothing from then on.
    mutable std::function<bool(std::vector<std::uint32_t>&, std::string&)> loader;
    // Reads the pixels straight at a smaller size, for a back end that draws the
    // picture smaller than its own; false when it cannot (the pixels are then read whole).
    mutable std::function<bool(int, int, std::vector<std::uint32_t>&)> fittedLoader;
    // Told once why the pixels could not be read.
    mutable std::function<void(const std::string&)> onFailure;
    // Opaque handle the render back end attaches on first draw.
    mutable std::shared_ptr<void> texture;
    // The asset store's count of scenes loaded, and its value when the pixels
    // were last read: pixels read from a file may be dropped when no recent
    // scene has used them, and are read again if one does.
    mutable std::shared_ptr<const std::uint64_t> useClock;
    mutable std::uint64_t lastUse = 0;
    // Set once the alpha is read (colliders fitted to the picture): copies made
    // later read it again, so these pixels stay after the texture is made.
    mutable bool alphaRead = false;

    float WorldWidth() const { return static_cast<float>(width) / kPixelsPerUnit; }
    float WorldHeight() const { return static_cast<float>(height) / kPixelsPerUnit; }
    void MarkUsed() const {
        if (useClock) lastUse = *useClock;
    }
    const std::vector<std::uint32_t>& Pixels() const {
        MarkUsed();
        if (rgba.empty() && loader) {
            std::string failure;
            if (!loader(rgba, failure) || rgba.size() != static_cast<size_t>(width) * height) {
                rgba.clear();
                loader = nullptr;  // it draws nothing from now on
                if (onFailure) onFailure(failure.empty() ? "cannot read " + name : failure);
            }
        }
        return rgba;
    }
    // Drops pixels that can be read again from their file.
    void ReleasePixels() const {
        if (!loader) return;
        rgba.clear();
        rgba.shrink_to_fit();
    }
    // Pixels read ahead of their first use: taken only while none are in memory
    // and the file is still thought readable. False when they were not taken.
    bool AdoptPixels(std::vector<std::uint32_t>&& pixels) const {
        if (!rgba.empty() || !loader || pixels.size() != static_cast<size_t>(width) * height)
            return false;
        rgba = std::move(pixels);
        MarkUsed();
        return true;
    }
    // The back end holds the pixels in its own form now: they go unless colliders read them.
    void ReleaseDrawnPixels() const {
        if (!alphaRead) ReleasePixels();
    }
    // 0 outside the picture or when its pixels cannot be read.
    std::uint8_t AlphaAt(int x, int y) const {
        alphaRead = true;
        const auto& pixels = Pixels();
        if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return 0;
        return static_cast<std::uint8_t>(pixels[static_cast<size_t>(y) * width + x] >> 24);
    }
};

using Sprite = std::shared_ptr<const Picture>;

}  // namespace ff
