// The game's drawing through SDL: tinted textured quads, rectangles and outlined
// text on a window or an offscreen surface, and the last frame saved as PNG.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Host.h"
#include "platform/media/AudioDevice.h"
#include "platform/scene/Renderer.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/PictureTextures.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlText.h"

namespace ff {

class SdlRenderer : public Renderer {
  public:
    static constexpr std::size_t kTextCacheSize = 256;

    explicit SdlRenderer(std::shared_ptr<SdlCanvas> canvas);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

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
    // A window makes the texture now; off screen (headless screenshots) it waits
    // for the first draw as it always has.
    void PreparePicture(const Picture& picture) override;

    // The drawing's size in pixels.
    glm::ivec2 OutputSize() const { return canvas->OutputSize(); }
    const std::shared_ptr<SdlCanvas>& Canvas() const { return canvas; }
    // Where problems go (a picture too big for a texture, a missing font), each
    // reported once; SDL's log when no sink is set.
    void SetErrorSink(std::function<void(const std::string&)> sink) { errorSink = std::move(sink); }
    std::size_t CachedPictureCount() const { return pictures.Count(); }
    std::size_t CachedTextCount() const { return texts.Size(); }

  private:
    struct TextTexture {
        TexturePtr texture;  // null for text that renders to nothing
        int width = 0, height = 0, inset = 0;
    };

    void PrepareFrameTarget();
    void FitPicturesToScreen();
    void ResetCaches();
    const TextTexture& TextFor(const std::string& text, int pixelSize, SDL_Color fill,
                               SDL_Color outline);
    SurfacePtr ReadFrame();
    void Report(const std::string& message);

    // The canvas goes last: every texture below belongs to its renderer.
    std::shared_ptr<SdlCanvas> canvas;
    PictureTextures pictures;
    TextPainter painter;
    LruCache<std::string, TextTexture> texts{kTextCacheSize};
    // A window's frame that is to be saved is drawn into this texture and copied
    // to the screen, so that it can still be read back after it was presented;
    // null while frames go straight to the screen.
    TexturePtr frame;
    std::function<void(const std::string&)> errorSink;
    int knownResets = 0;
    // The window as it was when the last frame was presented.
    int presentedWindowChanges = -1;
    glm::ivec2 presentedSize{0};
    bool drewFrame = false;
    bool captureNext = false;
};

// A renderer drawing into a surface of `size` pixels: works without any video driver.
std::unique_ptr<SdlRenderer> CreateOffscreenRenderer(glm::ivec2 size, std::string& error);

}  // namespace ff
