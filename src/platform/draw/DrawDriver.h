// What a way of drawing brings to the one renderer (DrivenRenderer): making images of
// pictures and texts (upload), drawing them, rectangles and the clear colour into a frame
// (draw), and showing or saving the frame (present). Everything else is the renderer's.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameArea.h"
#include "platform/media/Picture.h"

namespace ff {

// A picture or a text in a driver's own form (a texture, an image of the rasterizer's);
// handed back only to the driver that made it.
class DriverImage {
  public:
    virtual ~DriverImage() = default;
};
using DriverImagePtr = std::shared_ptr<DriverImage>;

// A text made by a driver: null for text that renders to nothing.
struct DrawnText {
    DriverImagePtr image;
    glm::ivec2 size{0};  // pixels, outline included
    int inset = 0;       // pixels of outline left of and above the letters
};

class DrawDriver {
  public:
    virtual ~DrawDriver() = default;

    // The drawing's size in pixels.
    virtual glm::ivec2 OutputSize() const = 0;
    // Off screen (headless screenshots) each frame is drawn to be read back, and pictures
    // keep their own size and their pixels.
    virtual bool Offscreen() const = 0;
    // Counts, since the start, of the target losing every image the driver made, and of
    // the window no longer showing the frame presented last (uncovered, resized).
    virtual int DeviceResets() const { return 0; }
    virtual int WindowChanges() const { return 0; }
    // What draws, for the log: "SDL's opengl renderer".
    virtual std::string Describe() const = 0;

    // Upload: the picture made at `size` (its own or smaller); null with `error` set
    // when it cannot be.
    virtual DriverImagePtr MakePicture(const Picture& picture, glm::ivec2 size,
                                       std::string& error) = 0;
    // The text in `fill` over an outline in `outline` (none when its alpha is 0).
    virtual DrawnText MakeText(const std::string& text, int pixelSize, Color fill,
                               Color outline) = 0;
    // The size of the letters (without the outline); lines are split at '\n'.
    virtual glm::vec2 MeasureText(const std::string& text, int pixelSize) = 0;
    // False when no text can be drawn (no font).
    virtual bool TextReady() const = 0;
    // After a device reset: what the driver holds for itself is remade.
    virtual void Reset() {}

    // Draw: a frame cleared to `clear` everywhere, drawn into `area` alone; `capture`
    // when it is to be read back after it was presented.
    virtual void Begin(Color clear, const GameArea& area, bool capture) = 0;
    // Later drawing goes into `area` instead (what lies outside the game's area).
    virtual void DrawIn(const GameArea& area) { (void)area; }
    // Corners in the area's pixels: top left, top right, bottom right, bottom left.
    virtual void DrawPicture(const DriverImagePtr& image, const std::array<glm::vec2, 4>& corners,
                             Color tint) = 0;
    virtual void DrawText(const DrawnText& text, glm::ivec2 topLeft, float opacity) = 0;
    virtual void FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) = 0;

    // Present: shows the frame; false when it could not be shown, with `problem` set the
    // first time.
    virtual bool Present(std::string& problem) = 0;
    // Writes the frame drawn last to a PNG file.
    virtual bool SaveFrame(const std::string& path) = 0;
};

}  // namespace ff
