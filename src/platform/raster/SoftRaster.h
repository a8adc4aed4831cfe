// Drawing without a GPU: a frame's clear, rectangles and tinted, turned and scaled
// pictures are recorded, then drawn band by band on several threads into 32-bit pixels,
// all of them or only where they differ from the frame drawn before. Pictures are sampled
// bilinearly at each pixel's centre; edges are not smoothed.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/raster/BandWorkers.h"
#include "platform/raster/ChangedArea.h"
#include "platform/raster/RasterCommand.h"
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
    // Draws what was recorded since Begin, all of it. The images drawn, and those of the
    // frame drawn before, must live until it returns.
    void Draw(const RasterTarget& target);
    // Draws what was recorded since Begin where it differs from the frame drawn last into
    // the same target, whose pixels still hold that frame, and returns where it drew:
    // nothing when the two are alike, the whole frame when there was none. The images
    // drawn last must live until this returns.
    std::vector<PixelRect> DrawChanges(const RasterTarget& target);
    // The target's pixels no longer hold the frame drawn last: the next is drawn whole.
    void Forget() { lastValid = false; }
    // Off, every picture is sampled and every clear made, however covered: the way to
    // check that leaving them out changes no pixel.
    void SetShortcuts(bool on) { shortcuts = on; }

    PixelLayout Layout() const { return layout; }
    int Threads() const { return workers->Threads(); }
    // Later frames are drawn on `threads` threads, the caller's included.
    void SetThreads(int threads);
    std::size_t Recorded() const { return commands.size(); }

  private:
    using Command = RasterCommand;

    // A polygon of 3 or 4 corners with the image's texel coordinates at three of them.
    void AddPicture(const RasterImage& image, const std::array<glm::vec2, 4>& corners,
                    int cornerCount, const std::array<glm::vec2, 3>& at,
                    const std::array<glm::vec2, 3>& texels, Color tint);
    bool Bound(Command& command) const;
    static void CoverOf(Command& command);
    void DrawRegions(const RasterTarget& target, const std::vector<PixelRect>& regions);
    void DrawBand(const RasterTarget& target, const std::vector<PixelRect>& regions,
                  int band) const;
    void DrawPiece(const RasterTarget& target, const PixelRect& piece) const;
    void PrepareBase();
    void DrawRows(const RasterTarget& target, const Command& command, const PixelRect& piece) const;

    PixelLayout layout;
    std::optional<BandWorkers> workers;
    std::vector<Command> commands;
    std::uint32_t clearColor = 0;
    glm::ivec2 frameSize{0};
    glm::ivec2 clipOrigin{0};
    glm::ivec2 clipEnd{0};
    bool shortcuts = true;
    // The last picture that covers the whole frame, drawn alone into `base` once and
    // copied from there wherever it shows, while it stays the same.
    std::size_t baseIndex = 0;  // in `commands`; none when past their end
    std::vector<std::uint32_t> base;
    Command baseCommand;
    glm::ivec2 baseSize{0};
    // The frame drawn last, and where.
    std::vector<Command> lastCommands;
    std::uint32_t lastClear = 0;
    glm::ivec2 lastSize{0};
    RasterTarget lastTarget;
    bool lastValid = false;
};

}  // namespace ff
