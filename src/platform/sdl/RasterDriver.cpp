/*
 * Draws the game's frames with the software rasterizer into the SDL window's surface. Create
 * settles the surface's byte layout, and pictures and texts are converted to it once, when they
 * are made. A frame runs from Begin through the draw calls to Present, which writes the pixels and
 * shows only the rectangles that changed. The images a frame uses are held until the next one has
 * been drawn, as the two are compared.
 */
#include "platform/sdl/RasterDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/UsableCpus.h"
#include "platform/sdl/SdlPixels.h"

namespace ff {

namespace {

// Beyond a few threads, each saves less of a frame's time than it costs in waking.
constexpr int kMostThreads = 4;

struct RasterDrawn : DriverImage {
    explicit RasterDrawn(RasterImage image) : image(std::move(image)) {}
    RasterImage image;
};

// The cast is unchecked: the image must be non-null and made by this driver.
const RasterImage& ImageOf(const DriverImagePtr& image) {
    return static_cast<const RasterDrawn&>(*image).image;
}

// A mask of 0x00FF0000 gives 16; one that is not a whole aligned byte, such as 0xF800 of a 16-bit
// format, gives -1.
int ShiftOf(Uint32 mask) {
    for (int shift = 0; shift < 32; shift += 8)
        if (mask == 0xFFu << shift) return shift;
    return -1;
}

// The layout of a 32-bit surface with a byte a channel; false for any other.
bool LayoutOf(const SDL_PixelFormat& format, PixelLayout& layout) {
    if (format.BytesPerPixel != 4) return false;
    layout = {ShiftOf(format.Rmask), ShiftOf(format.Gmask), ShiftOf(format.Bmask)};
    return layout.red >= 0 && layout.green >= 0 && layout.blue >= 0 && layout.Valid();
}

std::shared_ptr<RasterDrawn> ImageFromSurface(SDL_Surface& surface, PixelLayout layout) {
    SurfacePtr rgba;
    SDL_Surface* source = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return nullptr;
        // `rgba` owns the converted copy, so it has to outlive this borrowed pointer.
        source = rgba.get();
    }
    auto image = std::make_shared<RasterDrawn>(
        RasterImage::FromRgba(static_cast<const std::uint8_t*>(source->pixels), source->w,
                              source->h, source->pitch, layout));
    if (image->image.pixels.empty()) return nullptr;
    return image;
}

}  // namespace

std::unique_ptr<RasterDriver> RasterDriver::Create(std::shared_ptr<SdlCanvas> canvas,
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
    // At most as many threads as the process may run at once and the frame has bands;
    // as few of them as draw a frame in time.
    const int bands = (surface->h + SoftRaster::kBandRows - 1) / SoftRaster::kBandRows;
    // With 8 CPUs and 20 bands this gives 4, with 2 CPUs 2; the lower bound of 1 also covers a
    // surface without rows.
    const int threads = std::clamp(std::min(UsableCpus(), bands), 1, kMostThreads);
    return std::make_unique<RasterDriver>(Key{}, std::move(canvas), layout, threads);
}

// Drawing starts on one thread; Present changes the count when `threads` calls for it after a
// timed frame.
RasterDriver::RasterDriver(Key, std::shared_ptr<SdlCanvas> canvas, PixelLayout layout, int threads)
    : canvas(std::move(canvas)), raster(1, layout), threads(threads) {}

std::string RasterDriver::Describe() const {
    return "the software rasterizer on up to " + std::to_string(threads.Most()) + " threads";
}

// Tries three ways in turn: the file read at the wanted size, the whole picture scaled to it, and
// the picture at its own size when scaling fails. Null with `error` set when none yields an image.
DriverImagePtr RasterDriver::MakePicture(const Picture& picture, glm::ivec2 size,
                                         std::string& error) {
    const glm::ivec2 own(picture.width, picture.height);
    std::vector<std::uint32_t> pixels;
    // Not yet read, it is read straight at the size it is drawn at.
    if (size != own && !picture.HoldsPixels() && picture.file &&
        picture.file->ReadFitted(size, pixels)) {
        auto image = std::make_shared<RasterDrawn>(
            RasterImage::FromRgbaPixels(std::move(pixels), size.x, size.y, raster.Layout()));
        if (!image->image.pixels.empty()) return image;
        // A moved-from vector may hold anything, so it is emptied before its next use.
        pixels.clear();
    }
    const auto& whole = picture.Pixels();
    if (own.x <= 0 || own.y <= 0 || whole.size() != static_cast<std::size_t>(own.x) * own.y) {
        error = "picture " + picture.name + " has no pixels to draw";
        return nullptr;
    }
    // Scaled down straight into the image's own buffer, and the picture's pixels
    // go before the image is made of it.
    if (size != own) {
        pixels.resize(static_cast<std::size_t>(size.x) * size.y);
        // Both surfaces borrow their pixels, so neither vector may change size while they live.
        SurfacePtr from = WrapRgba(whole.data(), own), to = WrapRgba(pixels.data(), size);
        if (from && to && SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) == 0) {
            // `whole` must not be read after this; the copy below is skipped, as `size` still
            // differs from `own`.
            if (picture.file) picture.file->ReleaseDrawn();
        } else {
            // The copy below then replaces the scaled pixels with the whole picture.
            size = own;
        }
    }
    if (size == own) pixels = whole;
    auto image = std::make_shared<RasterDrawn>(
        RasterImage::FromRgbaPixels(std::move(pixels), size.x, size.y, raster.Layout()));
    if (image->image.pixels.empty()) {
        error = "cannot make an image of picture " + picture.name;
        return nullptr;
    }
    return image;
}

// On failure the result has no image, and DrawText must not be given it.
DrawnText RasterDriver::MakeText(const std::string& text, int pixelSize, Color fill,
                                 Color outline) {
    DrawnText made;
    auto rendered = painter.Render(text, pixelSize, ToSdl(fill), ToSdl(outline));
    if (!rendered.surface) return made;
    auto image = ImageFromSurface(*rendered.surface, raster.Layout());
    if (!image) return made;
    made.size = {image->image.width, image->image.height};
    made.inset = rendered.inset;
    made.image = std::move(image);
    return made;
}

void RasterDriver::Begin(Color clear, const GameArea& area, bool) {
    raster.Begin(canvas->OutputSize(), clear);
    raster.SetClip(area.origin, area.size);
    drawing.clear();
}

void RasterDriver::DrawIn(const GameArea& area) {
    raster.SetClip(area.origin, area.size);
}

void RasterDriver::DrawPicture(const DriverImagePtr& image, const std::array<glm::vec2, 4>& corners,
                               Color tint) {
    raster.Picture(ImageOf(image), corners, tint);
    // Keeps the image alive until Present, since no pixel is written before then.
    drawing.push_back(image);
}

void RasterDriver::DrawText(const DrawnText& text, glm::ivec2 topLeft, float opacity) {
    const glm::vec2 at(topLeft);
    const glm::vec2 size(text.size);
    // A text of 100x40 at (10, 20) covers (10, 20) to (110, 60), unscaled. The white tint keeps
    // the colours MakeText gave it, so only `opacity` acts.
    raster.Picture(ImageOf(text.image),
                   {at, at + glm::vec2(size.x, 0), at + size, at + glm::vec2(0, size.y)},
                   Color{1, 1, 1, opacity});
    drawing.push_back(text.image);
}

void RasterDriver::FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) {
    raster.Rect(topLeft, size, color);
}

bool RasterDriver::Present(std::string& problem) {
    SDL_Window* window = canvas->Window();
    // Asked for anew each frame, since SDL drops the old surface when the window is resized.
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    PixelLayout layout;
    // Images already made hold their bytes in the raster's layout, so a surface with another order
    // would show wrong colours.
    if (!surface || !LayoutOf(*surface->format, layout) || layout.red != raster.Layout().red ||
        layout.blue != raster.Layout().blue) {
        // Told once only; later failures here return false with `problem` untouched.
        if (!reportedSurface) {
            reportedSurface = true;
            problem = std::string("the window's surface cannot be drawn on: ") + SDL_GetError();
        }
        drawing.clear();
        // With the last frame forgotten, the next one that can be drawn is drawn whole.
        raster.Forget();
        return false;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        raster.Forget();
        return false;
    }
    // A window resized or uncovered since may not show the frame drawn last: all of this
    // one is drawn and shown.
    if (canvas->WindowChanges() != drawnWindowChanges) raster.Forget();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<PixelRect> changed = raster.DrawChanges(
        {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4});
    // A frame without changes is not timed: it says nothing about how long drawing takes.
    if (!changed.empty()) {
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (threads.Note(took.count())) raster.SetThreads(threads.Threads());
    }
    // SDL wants the surface unlocked before the window is updated from it.
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    drawnWindowChanges = canvas->WindowChanges();
    // What the frame drew stays until the next is drawn: it is what that one is told from.
    drawnLast = std::move(drawing);
    drawing.clear();
    if (changed.empty()) return true;
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    // x1 and y1 lie just past the rectangle: from 10 to 74 is a width of 64.
    for (const PixelRect& rect : changed)
        rects.push_back({rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0});
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    return true;
}

// Saves what the surface holds now, not what has been queued since Begin; false when there is no
// surface, or when converting or writing fails.
bool RasterDriver::SaveFrame(const std::string& path) {
    SDL_Window* window = canvas->Window();
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return false;
    // The window's own pixel format has no alpha, or an alpha left at 255 by the drawing.
    SurfacePtr pixels{SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0)};
    return pixels && SaveFramePng(*pixels, path);
}

}  // namespace ff
