// The game's drawing on a machine whose only GL is a software one: frames drawn by
// our own rasterizer (SoftRaster) on a few threads into the window's surface, which
// SDL shows without GL. It spares the GL driver's compiler, its memory and its
// start-up, and draws 2D pictures for less than a general software GL does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Host.h"
#include "platform/media/AudioDevice.h"
#include "platform/raster/SoftRaster.h"
#include "platform/scene/Renderer.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlText.h"

namespace ff {

class RasterRenderer : public Renderer {
    struct Key {};

  public:
    static constexpr std::size_t kTextCacheSize = 256;

    // Null when the window's surface is not one of 32 bits with a byte a channel.
    static std::unique_ptr<RasterRenderer> Create(std::shared_ptr<SdlCanvas> canvas,
                                                  std::string& error);
    RasterRenderer(Key, std::shared_ptr<SdlCanvas> canvas, PixelLayout layout, int threads);

    void BeginFrame(Color clear) override;
    void DrawPicture(const Picture& picture, const std::array<glm::vec2, 4>& corners,
                     Color tint) override;
    void FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) override;
    void DrawText(const std::string& text, int pixelSize, glm::vec2 topLeft, Color color,
                  Color outline) override;
    glm::vec2 MeasureText(const std::string& text, int pixelSize) override;
    void EndFrame() override;
    bool SavePng(const std::string& path) override;
    void CaptureNextFrame() override { captureNext = true; }
    bool ShowsLastFrame() const override;
    void PreparePicture(const Picture& picture) override;

    int Threads() const { return raster.Threads(); }
    void SetErrorSink(std::function<void(const std::string&)> sink) { errorSink = std::move(sink); }

  private:
    using Image = std::shared_ptr<const RasterImage>;
    struct TextImage {
        Image image;  // null for text that renders to nothing
        int inset = 0;
    };

    Image ImageOf(const Picture& picture);
    Image Make(const Picture& picture, glm::ivec2 size, std::string& error) const;
    const TextImage& TextFor(const std::string& text, int pixelSize, SDL_Color fill,
                             SDL_Color outline);
    void Report(const std::string& message);

    std::shared_ptr<SdlCanvas> canvas;
    SoftRaster raster;
    PictureCache<Image> pictures;
    TextPainter painter;
    LruCache<std::string, TextImage> texts{kTextCacheSize};
    // What this frame draws, kept until it is drawn whatever the caches let go meanwhile.
    std::vector<Image> drawing;
    std::function<void(const std::string&)> errorSink;
    int presentedWindowChanges = -1;
    glm::ivec2 presentedSize{0};
    bool drewFrame = false;
    bool captureNext = false;
    bool reportedSurface = false;
};

}  // namespace ff
