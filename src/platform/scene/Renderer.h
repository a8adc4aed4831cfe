// What a frame is drawn through: pictures, rectangles and text in screen pixels, a
// screenshot of the frame drawn last, and the idle skip's question. Each back end draws it.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "platform/core/Color.h"
#include "platform/media/Picture.h"

namespace ff {

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void BeginFrame(Color clear) = 0;
    // Corners in screen pixels: top left, top right, bottom right, bottom left of the picture.
    virtual void DrawPicture(const Picture& picture, const std::array<glm::vec2, 4>& corners,
                             Color tint) = 0;
    virtual void FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) = 0;
    // Text of `pixelSize` pixels with its top left at `topLeft`.
    virtual void DrawText(const std::string& text, int pixelSize, glm::vec2 topLeft, Color color,
                          Color outline) = 0;
    virtual glm::vec2 MeasureText(const std::string& text, int pixelSize) = 0;
    virtual void EndFrame() = 0;
    // Writes the frame drawn last to a PNG file.
    virtual bool SavePng(const std::string& path) = 0;
    // The next frame is to be saved: a window draws it where it can still be read
    // back after it was presented. Every other frame goes straight to the screen.
    virtual void CaptureNextFrame() {}
    // Whether the screen still shows the frame presented last, so that a frame
    // that would draw the same needs neither drawing nor presenting.
    virtual bool ShowsLastFrame() const { return false; }
    // Makes what drawing the picture needs (a texture) ahead of its first draw,
    // so that a scene's first frame only draws. Nothing by default.
    virtual void PreparePicture(const Picture&) {}
};

}  // namespace ff
