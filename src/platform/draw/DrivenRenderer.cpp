#include "platform/draw/DrivenRenderer.h"

#include <cmath>

#include "platform/draw/TextKey.h"
#include "platform/draw/TurnPicture.h"

namespace ff {

DrivenRenderer::DrivenRenderer(std::unique_ptr<DrawDriver> driver, ProblemSink fallback)
    : driver(std::move(driver)),
      fallback(std::move(fallback)),
      knownResets(this->driver->DeviceResets()) {}

void DrivenRenderer::FitPicturesToScreen() {
    // Off screen every picture keeps its size, so screenshots keep their pixels.
    if (!driver->Offscreen()) pictures.FitTo(GameAreaOf(driver->OutputSize()).size);
}

void DrivenRenderer::BeginFrame(Color clear) {
    if (driver->DeviceResets() != knownResets) {
        knownResets = driver->DeviceResets();
        pictures.Clear();
        texts.Clear();
        driver->Reset();
    }
    pictures.ReleaseUnused();
    FitPicturesToScreen();
    const bool capture = captureNext;
    captureNext = false;
    // Everything is drawn in the game's area; what lies outside it keeps the clear colour.
    driver->Begin(clear, GameAreaOf(driver->OutputSize()), capture);
    drewFrame = true;
}

const DriverImagePtr& DrivenRenderer::ImageOf(const Picture& picture) {
    std::string error;
    const DriverImagePtr& image = pictures.Get(picture, [&](const Picture& p, glm::ivec2 size) {
        return driver->MakePicture(p, size, error);
    });
    if (!error.empty()) Report(error);
    // On screen the picture lives on in its image; its file can give the pixels again.
    if (image && !driver->Offscreen() && picture.file) picture.file->ReleaseDrawn();
    return image;
}

void DrivenRenderer::PreparePicture(const Picture& picture) {
    if (driver->Offscreen()) return;
    if (driver->DeviceResets() != knownResets) return;  // the next frame starts afresh
    FitPicturesToScreen();
    ImageOf(picture);
}

void DrivenRenderer::DrawPicture(const Picture& picture, const std::array<glm::vec2, 4>& corners,
                                 Color tint) {
    if (tint.a <= 0.0f) return;
    const DriverImagePtr& image = ImageOf(picture);
    if (image) driver->DrawPicture(image, corners, tint);
}

void DrivenRenderer::FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) {
    driver->FillRect(topLeft, size, color);
}

const DrawnText& DrivenRenderer::TextFor(const std::string& text, int pixelSize, Color fill,
                                         Color outline) {
    const std::string key = TextKey(text, pixelSize, fill, outline);
    if (const DrawnText* cached = texts.Find(key)) return *cached;
    return texts.Insert(key, driver->MakeText(text, pixelSize, fill, outline));
}

void DrivenRenderer::DrawText(const std::string& text, int pixelSize, glm::vec2 topLeft,
                              Color color, Color outline) {
    if (text.empty() || pixelSize <= 0) return;
    if (!reportedText && !driver->TextReady()) {
        reportedText = true;
        Report("no font for text: none of the font files exists");
    }
    const float opacity = TakeTextOpacity(color, outline);
    if (opacity <= 0.0f) return;
    const DrawnText& made = TextFor(text, pixelSize, color, outline);
    if (!made.image) return;
    const glm::ivec2 at(static_cast<int>(std::lround(topLeft.x)) - made.inset,
                        static_cast<int>(std::lround(topLeft.y)) - made.inset);
    driver->DrawText(made, at, opacity);
}

glm::vec2 DrivenRenderer::MeasureText(const std::string& text, int pixelSize) {
    return driver->MeasureText(text, pixelSize);
}

// A window taller than the game asks, in the band above it, to be turned.
void DrivenRenderer::DrawTurnPicture() {
    const glm::ivec2 output = driver->OutputSize();
    if (GameAreaOf(output).origin.y <= 0) return;
    if (!turnPicture) turnPicture = MakeTurnPicture();
    std::array<glm::vec2, 4> corners{};
    if (!TurnPictureCorners(output, *turnPicture, corners)) return;
    driver->DrawIn({{0, 0}, output});
    const DriverImagePtr& image = ImageOf(*turnPicture);
    if (image) driver->DrawPicture(image, corners, Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void DrivenRenderer::EndFrame() {
    DrawTurnPicture();
    std::string problem;
    if (driver->Present(problem)) {
        presentedWindowChanges = driver->WindowChanges();
        presentedSize = driver->OutputSize();
    } else {
        presentedWindowChanges = -1;  // the screen shows whatever it showed before
    }
    if (!problem.empty()) Report(problem);
}

bool DrivenRenderer::ShowsLastFrame() const {
    // Off screen every frame is drawn for a screenshot; a frame to be saved must be
    // drawn where it can be read back.
    if (driver->Offscreen() || captureNext || !drewFrame) return false;
    return presentedWindowChanges == driver->WindowChanges() &&
           driver->DeviceResets() == knownResets && presentedSize == driver->OutputSize();
}

bool DrivenRenderer::SavePng(const std::string& path) {
    if (!drewFrame || path.empty()) return false;
    return driver->SaveFrame(path);
}

void DrivenRenderer::Report(const std::string& message) {
    if (errorSink)
        errorSink(message);
    else if (fallback)
        fallback(message);
}

}  // namespace ff
