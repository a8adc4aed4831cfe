// Drawing on a machine whose only GL is a software one: frames drawn by our own
// rasterizer (SoftRaster) on a few threads into the window's surface, which SDL shows
// without GL. It spares the GL driver's compiler, its memory and its start-up, and
// draws 2D pictures for less than a general software GL does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/DrawDriver.h"
#include "platform/raster/SoftRaster.h"
#include "platform/raster/ThreadBudget.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlText.h"

namespace ff {

class RasterDriver : public DrawDriver {
    struct Key {};

  public:
    // Null when the window's surface is not one of 32 bits with a byte a channel.
    static std::unique_ptr<RasterDriver> Create(std::shared_ptr<SdlCanvas> canvas,
                                                std::string& error);
    RasterDriver(Key, std::shared_ptr<SdlCanvas> canvas, PixelLayout layout, int threads);

    glm::ivec2 OutputSize() const override { return canvas->OutputSize(); }
    bool Offscreen() const override { return false; }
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

    void Begin(Color clear, const GameArea& area, bool capture) override;
    void DrawIn(const GameArea& area) override;
    void DrawPicture(const DriverImagePtr& image, const std::array<glm::vec2, 4>& corners,
                     Color tint) override;
    void DrawText(const DrawnText& text, glm::ivec2 topLeft, float opacity) override;
    void FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) override;

    bool Present(std::string& problem) override;
    bool SaveFrame(const std::string& path) override;

  private:
    std::shared_ptr<SdlCanvas> canvas;
    SoftRaster raster;
    ThreadBudget threads;
    TextPainter painter;
    // What this frame draws, kept until it is drawn whatever the caches let go meanwhile,
    // and what the frame before drew, until this one is told from it.
    std::vector<DriverImagePtr> drawing;
    std::vector<DriverImagePtr> drawnLast;
    int drawnWindowChanges = -1;
    bool reportedSurface = false;
};

}  // namespace ff
