/*
 * Draws a frame in two stages: between BeginFrame and EndFrame the drawing calls hand pictures,
 * texts and rectangles to the rasterizer, and EndFrame has it draw them into the window's surface
 * and shows that. Pictures and texts become images in the surface's channel order, kept in two
 * caches. Each image handed over is also held in `drawing`, because a cache may drop it before the
 * rasterizer reads it. The layout is fixed at creation, so EndFrame checks it against the surface
 * again.
 */
#include "platform/sdl/RasterRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameArea.h"
#include "platform/core/UsableCpus.h"
#include "platform/sdl/PictureTextures.h"
#include "platform/sdl/RendererShared.h"

namespace ff {

namespace {

// Beyond this many threads a frame's bands are too few to share out.
constexpr int kMostThreads = 16;

// Tells how far a channel's byte is shifted within a pixel: 0x00FF0000 gives 16. A mask that is
// zero, or not exactly one aligned byte, gives -1.
int ShiftOf(Uint32 mask) {
    for (int shift = 0; shift < 32; shift += 8)
        if (mask == 0xFFu << shift) return shift;
    return -1;
}

// The layout of a 32-bit surface with a byte a channel; false for any other.
bool LayoutOf(const SDL_PixelFormat& format, PixelLayout& layout) {
    // Four bytes a pixel is not enough by itself: a format with ten bits a channel passes here and
    // fails on its masks below.
    if (format.BytesPerPixel != 4) return false;
    layout = {ShiftOf(format.Rmask), ShiftOf(format.Gmask), ShiftOf(format.Bmask)};
    return layout.red >= 0 && layout.green >= 0 && layout.blue >= 0 && layout.Valid();
}

// Makes a raster image of any SDL surface, going through RGBA32 when it has another format; null
// when the conversion fails or no pixels come out.
std::shared_ptr<const RasterImage> ImageFromSurface(SDL_Surface& surface, PixelLayout layout) {
    // Owns the converted copy, if there is one, and so must outlive the read through `source`.
    SurfacePtr rgba;
    SDL_Surface* source = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return nullptr;
        source = rgba.get();
    }
    auto image = std::make_shared<RasterImage>(
        RasterImage::FromRgba(static_cast<const std::uint8_t*>(source->pixels), source->w,
                              source->h, source->pitch, layout));
    if (image->pixels.empty()) return nullptr;
    return image;
}

}  // namespace

std::unique_ptr<RasterRenderer> RasterRenderer::Create(std::shared_ptr<SdlCanvas> canvas,
                                                       std::string& error) {
    SDL_Surface* surface =
        canvas && canvas->Window() ? SDL_GetWindowSurface(canvas->Window()) : nullptr;
    if (!surface) {
        error = std::string("the window has no surface to draw on: ") + SDL_GetError();
        return nullptr;
    }
    PixelLayout layout;
    if (!LayoutOf(*surface->format, layout)) {
        error = std::string("the window's surface is ") +
                SDL_GetPixelFormatName(surface->format->format) + ", not 32 bits a pixel";
        return nullptr;
    }
    // No more threads than the process may run at once, nor than the frame has bands.
    const int bands = (surface->h + SoftRaster::kBandRows - 1) / SoftRaster::kBandRows;
    // With 4 usable CPUs and 12 bands this gives 4 threads, with 32 CPUs and 40 bands 16; the
    // lower bound keeps one thread even for a surface without rows.
    const int threads = std::clamp(std::min(UsableCpus(), bands), 1, kMostThreads);
    return std::make_unique<RasterRenderer>(Key{}, std::move(canvas), layout, threads);
}

RasterRenderer::RasterRenderer(Key, std::shared_ptr<SdlCanvas> canvas, PixelLayout layout,
                               int threads)
    : canvas(std::move(canvas)), raster(threads, layout) {}

void RasterRenderer::BeginFrame(Color clear) {
    pictures.ReleaseUnused();
    const glm::ivec2 size = canvas->OutputSize();
    const GameArea area = GameAreaOf(size);
    pictures.FitTo(area.size);
    raster.Begin(size, clear);
    // Everything is drawn in the game's area; what lies outside it keeps the clear colour.
    raster.SetClip(area.origin, area.size);
    // EndFrame normally leaves this empty, but a frame whose surface could not be locked keeps its
    // images until here.
    drawing.clear();
    drewFrame = true;
}

RasterRenderer::Image RasterRenderer::ImageOf(const Picture& picture) {
    std::string error;
    // `error` is filled only when Make runs during this call and fails, so an image that is
    // already cached reports nothing.
    Image image = pictures.Get(
        picture, [&](const Picture& p, glm::ivec2 size) { return Make(p, size, error); });
    if (!error.empty()) Report(error);
    // The picture lives on in its image; its file can be read again.
    if (image && !picture.rgba.empty()) picture.ReleaseDrawnPixels();
    return image;
}

// Tries the cheapest source first: the fitted loader, then the picture's own pixels scaled to
// `size`, then those pixels unscaled. Each null return sets `error`, which ImageOf reports.
RasterRenderer::Image RasterRenderer::Make(const Picture& picture, glm::ivec2 size,
                                           std::string& error) const {
    const glm::ivec2 own(picture.width, picture.height);
    std::vector<std::uint32_t> pixels;
    // Not yet read, it is read straight at the size it is drawn at.
    if (size != own && picture.rgba.empty() && picture.fittedLoader &&
        picture.fittedLoader(size.x, size.y, pixels)) {
        auto image = std::make_shared<RasterImage>(
            RasterImage::FromRgbaPixels(std::move(pixels), size.x, size.y, raster.Layout()));
        if (!image->pixels.empty()) return image;
        // The vector may have been moved from, which leaves its content unspecified, so it is
        // emptied before being used again.
        pixels.clear();
    }
    // Pixels() is asked before the code below reads `rgba` directly. The count must match exactly,
    // since the scaler trusts the dimensions: 2048 by 1024 needs 2097152 pixels.
    if (own.x <= 0 || own.y <= 0 ||
        picture.Pixels().size() != static_cast<std::size_t>(own.x) * own.y) {
        error = "picture " + picture.name + " has no pixels to draw";
        return nullptr;
    }
    // Scaled down straight into the image's own buffer, and the picture's pixels
    // go before the image is made of it.
    if (size != own) {
        pixels.resize(static_cast<std::size_t>(size.x) * size.y);
        SurfacePtr from = WrapRgba(picture.rgba.data(), own), to = WrapRgba(pixels.data(), size);
        // The picture's pixels are released only once scaling has worked; after a failure they are
        // still needed for the copy at their own size.
        if (from && to && SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) == 0)
            picture.ReleaseDrawnPixels();
        else
            size = own;
    }
    // Reached with equal sizes from the start or after failed scaling. It copies, so the picture
    // keeps its pixels, and replaces whatever the scaler left in the buffer.
    if (size == own) pixels = picture.rgba;
    auto image = std::make_shared<RasterImage>(
        RasterImage::FromRgbaPixels(std::move(pixels), size.x, size.y, raster.Layout()));
    if (image->pixels.empty()) {
        error = "cannot make an image of picture " + picture.name;
        return nullptr;
    }
    return image;
}

// Fits the cache to the same area as BeginFrame does, so that an image made ahead has the size a
// frame in this window will ask for.
void RasterRenderer::PreparePicture(const Picture& picture) {
    pictures.FitTo(GameAreaOf(canvas->OutputSize()).size);
    ImageOf(picture);
}

void RasterRenderer::DrawPicture(const Picture& picture, const std::array<glm::vec2, 4>& corners,
                                 Color tint) {
    // Checked first, so that an invisible picture is neither loaded nor scaled.
    if (tint.a <= 0.0f) return;
    Image image = ImageOf(picture);
    if (!image) return;
    raster.Picture(*image, corners, tint);
    // Moving the pointer leaves the image itself where it is, so what the rasterizer was given
    // stays valid.
    drawing.push_back(std::move(image));
}

void RasterRenderer::FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) {
    raster.Rect(topLeft, size, color);
}

// The reference points into the cache, so use it before the next call, whose insertion may push
// the entry out.
const RasterRenderer::TextImage& RasterRenderer::TextFor(const std::string& text, int pixelSize,
                                                         SDL_Color fill, SDL_Color outline) {
    const std::string key = TextKey(text, pixelSize, fill, outline);
    if (const TextImage* cached = texts.Find(key)) return *cached;
    TextImage made;
    auto rendered = painter.Render(text, pixelSize, fill, outline);
    if (rendered.surface) {
        made.image = ImageFromSurface(*rendered.surface, raster.Layout());
        made.inset = rendered.inset;
    }
    // Text without an image is stored too, which saves rendering it again on every frame.
    return texts.Insert(key, std::move(made));
}

void RasterRenderer::DrawText(const std::string& text, int pixelSize, glm::vec2 topLeft,
                              Color color, Color outline) {
    if (text.empty() || pixelSize <= 0) return;
    painter.ReportIfNotReady([this](const std::string& message) { Report(message); });
    const float opacity = TakeTextOpacity(color, outline);
    if (opacity <= 0.0f) return;
    // The opacity is left to the tint below and is not passed here as a value of its own.
    const TextImage& made = TextFor(text, pixelSize, ToSdl(color), ToSdl(outline));
    if (!made.image) return;
    // Whole pixels and the image's own size keep the glyphs from being resampled. The inset moves
    // the image back: x 10.6 with an inset of 2 rounds to 11 and starts at 9.
    const glm::vec2 at(static_cast<float>(std::lround(topLeft.x) - made.inset),
                       static_cast<float>(std::lround(topLeft.y) - made.inset));
    const glm::vec2 size(made.image->width, made.image->height);
    // Corners run clockwise from the top left; the white tint leaves the colours alone and only
    // fades them.
    raster.Picture(*made.image,
                   {at, at + glm::vec2(size.x, 0), at + size, at + glm::vec2(0, size.y)},
                   Color{1, 1, 1, opacity});
    drawing.push_back(made.image);
}

glm::vec2 RasterRenderer::MeasureText(const std::string& text, int pixelSize) {
    return painter.Measure(text, pixelSize);
}

void RasterRenderer::EndFrame() {
    SDL_Window* window = canvas->Window();
    // Fetched anew for each frame, because SDL invalidates the surface when the window is resized.
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    PixelLayout layout;
    // The images already hold their pixels in the rasterizer's channel order, so a surface with
    // another order cannot take them.
    if (!surface || !LayoutOf(*surface->format, layout) || layout.red != raster.Layout().red ||
        layout.blue != raster.Layout().blue) {
        // Reported once in the renderer's life, not once a frame.
        if (!reportedSurface) {
            reportedSurface = true;
            Report(std::string("the window's surface cannot be drawn on: ") + SDL_GetError());
        }
        drawing.clear();
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    // SDL's pitch is in bytes and the rasterizer's in pixels: 5120 bytes make 1280 pixels, which
    // may exceed the width when rows are padded.
    raster.Draw(
        {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4});
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
    // The images may go only now that the rasterizer has read them.
    drawing.clear();
    captureNext = false;
    // Noted for ShowsLastFrame, which compares both with the canvas to tell whether the window
    // still matches this frame.
    presentedWindowChanges = canvas->WindowChanges();
    presentedSize = canvas->OutputSize();
}

bool RasterRenderer::ShowsLastFrame() const {
    // A frame to be saved is drawn, so that the surface holds it when it is read.
    if (captureNext || !drewFrame) return false;
    return presentedWindowChanges == canvas->WindowChanges() &&
           presentedSize == canvas->OutputSize();
}

// Reads back the window's surface, not the queued drawing, so the frame must have gone through
// EndFrame first.
bool RasterRenderer::SavePng(const std::string& path) {
    SDL_Window* window = canvas->Window();
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!drewFrame || path.empty() || !surface) return false;
    // The window's own pixel format has no alpha, or an alpha left at 255 by the drawing.
    SurfacePtr pixels{SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0)};
    return pixels && SaveFramePng(*pixels, path);
}

void RasterRenderer::Report(const std::string& message) {
    ReportDrawingProblem(errorSink, message);
}

}  // namespace ff
