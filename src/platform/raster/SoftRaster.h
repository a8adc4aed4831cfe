// Drawing without a GPU: a frame's clear, rectangles and tinted, turned and scaled
// pictures are recorded, then drawn band by band on several threads into 32-bit pixels.
// Pictures are sampled bilinearly at each pixel's centre; edges are not smoothed.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Color.h"
#include "platform/raster/BandWorkers.h"
#include "platform/raster/RasterImage.h"

namespace ff {

// Where a frame is drawn: `pitch` pixels from one row to the next.
struct RasterTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

class SoftRaster {
  public:
    static constexpr int kBandRows = 16;

    explicit SoftRaster(int threads, PixelLayout layout = {});

    // Starts a frame: the clip is the whole target until SetClip.
    void Begin(glm::ivec2 size, Color clear);
    // Later drawing is offset by `origin` and kept inside `size` pixels from it.
    void SetClip(glm::ivec2 origin, glm::ivec2 size);
    // Corners in pixels: the image's top left, top right, bottom right and bottom left.
    void Picture(const RasterImage& image, const std::array<glm::vec2, 4>& corners, Color tint);
    void Rect(glm::vec2 topLeft, glm::vec2 size, Color color);
    // Draws what was recorded since Begin. The images drawn must live until it returns.
    void Draw(const RasterTarget& target);

    PixelLayout Layout() const { return layout; }
    int Threads() const { return workers.Threads(); }
    std::size_t Recorded() const { return commands.size(); }

  private:
    struct Command {
        const RasterImage* image = nullptr;  // null: a filled polygon
        std::array<glm::vec2, 4> corners{};  // in target pixels
        int cornerCount = 4;
        glm::ivec4 bounds{0};  // x0, y0, x1, y1 (exclusive), inside the clip
        // Texel coordinates (less half a texel) at the target's origin, and how they
        // change a pixel right and a pixel down.
        glm::vec2 uv0{0}, uvPerX{0}, uvPerY{0};
        std::uint32_t color = 0;              // premultiplied fill colour, or the tint
        std::array<std::uint16_t, 4> tint{};  // per byte of a pixel, 0 to 256
        bool tinted = false;
        bool blend = true;
    };

    // A polygon of 3 or 4 corners with the image's texel coordinates at three of them.
    void AddPicture(const RasterImage& image, const std::array<glm::vec2, 4>& corners,
                    int cornerCount, const std::array<glm::vec2, 3>& at,
                    const std::array<glm::vec2, 3>& texels, Color tint);
    bool Bound(Command& command) const;
    void DrawBand(const RasterTarget& target, int band) const;
    void DrawRows(const RasterTarget& target, const Command& command, int y0, int y1) const;

    PixelLayout layout;
    BandWorkers workers;
    std::vector<Command> commands;
    std::uint32_t clearColor = 0;
    glm::ivec2 frameSize{0};
    glm::ivec2 clipOrigin{0};
    glm::ivec2 clipEnd{0};
};

}  // namespace ff
