// The game's one renderer: what every way of drawing shares, above a driver that only
// uploads, draws and presents. It keeps what the driver made of pictures (released with
// the picture) and of texts (the most recent few), knows whether the screen still shows
// the frame presented last, and reports each problem with the drawing once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/draw/DrawDriver.h"
#include "platform/draw/LruCache.h"
#include "platform/draw/PictureCache.h"
#include "platform/scene/Renderer.h"

namespace ff {

class DrivenRenderer : public Renderer {
  public:
    using ProblemSink = std::function<void(const std::string&)>;
    static constexpr std::size_t kTextCacheSize = 256;

    // Problems go to `fallback` while no sink is set.
    DrivenRenderer(std::unique_ptr<DrawDriver> driver, ProblemSink fallback);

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
    // On screen the picture is made now; off screen (headless screenshots) it waits for
    // its first draw.
    void PreparePicture(const Picture& picture) override;

    // The drawing's size in pixels.
    glm::ivec2 OutputSize() const { return driver->OutputSize(); }
    std::string Describe() const { return driver->Describe(); }
    // Where problems go (a picture too big for a texture, a missing font), each
    // reported once.
    void SetErrorSink(ProblemSink sink) { errorSink = std::move(sink); }
    std::size_t CachedPictureCount() const { return pictures.Count(); }
    std::size_t CachedTextCount() const { return texts.Size(); }

  private:
    // What the driver made of the picture, made now if need be; null when it cannot be.
    const DriverImagePtr& ImageOf(const Picture& picture);
    const DrawnText& TextFor(const std::string& text, int pixelSize, Color fill, Color outline);
    void FitPicturesToScreen();
    void DrawTurnPicture();
    void Report(const std::string& message);

    // The driver goes last: what the caches hold belongs to it.
    std::unique_ptr<DrawDriver> driver;
    PictureCache<DriverImagePtr> pictures;
    LruCache<std::string, DrawnText> texts{kTextCacheSize};
    ProblemSink fallback;
    ProblemSink errorSink;
    int knownResets = 0;
    // The window as it was when the last frame was presented.
    int presentedWindowChanges = -1;
    glm::ivec2 presentedSize{0};
    bool drewFrame = false;
    bool captureNext = false;
    bool reportedText = false;
    std::shared_ptr<Picture> turnPicture;  // made the first time a window is upright
};

}  // namespace ff
