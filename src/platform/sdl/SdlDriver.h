// Drawing through an SDL renderer (GL, WebGL in the browser, SDL's software renderer off
// screen): pictures and texts as textures, tinted quads, rectangles, and the frame read
// back from the renderer.
#pragma once

#include <memory>
#include <string>

#include "platform/draw/DrawDriver.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlText.h"

namespace ff {

class SdlDriver : public DrawDriver {
  public:
    explicit SdlDriver(std::shared_ptr<SdlCanvas> canvas);

    glm::ivec2 OutputSize() const override { return canvas->OutputSize(); }
    bool Offscreen() const override { return canvas->IsOffscreen(); }
    int DeviceResets() const override { return canvas->DeviceResets(); }
    int WindowChanges() const override { return canvas->WindowChanges(); }
    std::string Describe() const override;

    DriverImagePtr MakePicture(const Picture& picture, glm::ivec2 size,
                               std::string& error) override;
    DrawnText MakeText(const std::string& text, int pixelSize, Color fill, Color outline) override;
    glm::vec2 MeasureText(const std::string& text, int pixelSize) override {
        return painter.Measure(text, pixelSize);
    }
    bool TextReady() const override { return painter.Ready(); }
    void Reset() override { frame.reset(); }

    void Begin(Color clear, const GameArea& area, bool capture) override;
    void DrawIn(const GameArea& area) override;
    void DrawPicture(const DriverImagePtr& image, const std::array<glm::vec2, 4>& corners,
                     Color tint) override;
    void DrawText(const DrawnText& text, glm::ivec2 topLeft, float opacity) override;
    void FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) override;

    bool Present(std::string& problem) override;
    bool SaveFrame(const std::string& path) override;

  private:
    void PrepareFrameTarget(bool capture);
    SurfacePtr ReadFrame();

    // The canvas goes last: every texture belongs to its renderer.
    std::shared_ptr<SdlCanvas> canvas;
    TextPainter painter;
    // A window's frame that is to be saved is drawn into this texture and copied
    // to the screen, so that it can still be read back after it was presented;
    // null while frames go straight to the screen.
    TexturePtr frame;
};

}  // namespace ff
