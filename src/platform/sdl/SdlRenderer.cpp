#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/GameArea.h"
#include "platform/sdl/RendererShared.h"

namespace ff {

namespace {

// Switches an opaque picture's texture to blending for one draw with a tint
// that is not opaque; SDL notes the mode with each queued draw.
class BlendWhileSeeThrough {
  public:
    BlendWhileSeeThrough(SDL_Texture* texture, Uint8 alpha) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (alpha == 255 || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
            mode != SDL_BLENDMODE_NONE)
            return;
        switched = texture;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~BlendWhileSeeThrough() {
        if (switched) SDL_SetTextureBlendMode(switched, SDL_BLENDMODE_NONE);
    }
    BlendWhileSeeThrough(const BlendWhileSeeThrough&) = delete;
    BlendWhileSeeThrough& operator=(const BlendWhileSeeThrough&) = delete;

  private:
    SDL_Texture* switched = nullptr;
};

glm::ivec2 TextureSize(SDL_Texture* texture) {
    glm::ivec2 size{0};
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

}  // namespace

SdlRenderer::SdlRenderer(std::shared_ptr<SdlCanvas> canvas)
    : canvas(std::move(canvas)),
      pictures(this->canvas->Renderer()),
      knownResets(this->canvas->DeviceResets()) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::ResetCaches() {
    pictures.Clear();
    texts.Clear();
    frame.reset();
}

void SdlRenderer::PrepareFrameTarget() {
    SDL_Renderer* renderer = canvas->Renderer();
    const bool capture = captureNext;
    captureNext = false;
    if (canvas->IsOffscreen() || !SDL_RenderTargetSupported(renderer)) return;
    SDL_SetRenderTarget(renderer, nullptr);
    // Drawing a frame into a texture and copying it to the screen costs a whole
    // screen of pixels more: only a frame that will be read back pays for it.
    if (!capture) {
        frame.reset();
        return;
    }
    const glm::ivec2 size = canvas->OutputSize();
    if (size.x <= 0 || size.y <= 0) return;
    if (TextureSize(frame.get()) != size) {
        frame.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      size.x, size.y));
        if (frame) SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    }
    if (frame && SDL_SetRenderTarget(renderer, frame.get()) != 0) frame.reset();
}

void SdlRenderer::BeginFrame(Color clear) {
    if (canvas->DeviceResets() != knownResets) {
        knownResets = canvas->DeviceResets();
        ResetCaches();
    }
    pictures.ReleaseUnused();
    FitPicturesToScreen();
    PrepareFrameTarget();
    SDL_Renderer* renderer = canvas->Renderer();
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
    // Everything is drawn in the game's area; what lies outside it keeps the
    // background colour.
    const GameArea area = GameAreaOf(canvas->OutputSize());
    const SDL_Rect viewport{area.origin.x, area.origin.y, area.size.x, area.size.y};
    SDL_RenderSetViewport(renderer, &viewport);
    drewFrame = true;
}

void SdlRenderer::FitPicturesToScreen() {
    // Off screen every picture keeps its size, so screenshots keep their pixels.
    if (!canvas->IsOffscreen()) pictures.FitTo(GameAreaOf(canvas->OutputSize()).size);
}

void SdlRenderer::PreparePicture(const Picture& picture) {
    if (canvas->IsOffscreen()) return;
    if (canvas->DeviceResets() != knownResets) return;  // the next frame starts afresh
    FitPicturesToScreen();
    std::string error;
    SDL_Texture* texture = pictures.Get(picture, error);
    if (!error.empty()) Report(error);
    // As after a draw: a picture read ahead that the scene then leaves undrawn
    // (a background a behaviour replaces) would hold its pixels for nothing.
    if (texture) picture.ReleaseDrawnPixels();
}

void SdlRenderer::DrawPicture(const Picture& picture, const std::array<glm::vec2, 4>& corners,
                              Color tint) {
    if (tint.a <= 0.0f) return;
    std::string error;
    SDL_Texture* texture = pictures.Get(picture, error);
    if (!error.empty()) Report(error);
    if (!texture) return;
    // A window's picture lives on in its texture; its file can be read again.
    if (!canvas->IsOffscreen() && !picture.rgba.empty()) picture.ReleaseDrawnPixels();
    const SDL_Color c = ToSdl(tint);
    const glm::vec2 across = corners[1] - corners[0], down = corners[3] - corners[0];
    const float w = glm::length(across), h = glm::length(down);
    if (w < 0.01f || h < 0.01f) return;
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    const glm::ivec2 out = GameAreaOf(canvas->OutputSize()).size;
    // Nothing of it on the screen: the quad's circumcircle misses the screen.
    const float reach = 0.5f * std::sqrt(w * w + h * h);
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > out.x ||
        centre.y - reach > out.y)
        return;
    // An opaque picture, drawn without blending, blends while its tint is see-through.
    const BlendWhileSeeThrough blending(texture, c.a);
    const float cross = across.x * down.y - across.y * down.x;
    if (std::abs(glm::dot(across, down)) < 1e-3f * w * h) {
        // A turned (or mirrored) rectangle: copying it is exact on every renderer,
        // while software triangles far outside the screen smear.
        const bool mirrored = cross < 0;
        const glm::vec2 axis = mirrored ? -across : across;
        const double degrees = glm::degrees(std::atan2(axis.y, axis.x));
        const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(canvas->Renderer(), texture, nullptr, &dst, degrees, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    static constexpr SDL_FPoint kTexCoords[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = SDL_Vertex{{corners[i].x, corners[i].y}, c, kTexCoords[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(canvas->Renderer(), texture, vertices, 4, kIndices, 6);
}

void SdlRenderer::FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) {
    if (color.a <= 0.0f) return;
    SDL_Renderer* renderer = canvas->Renderer();
    const SDL_Color c = ToSdl(color);
    const glm::vec2 low = glm::min(topLeft, topLeft + size);
    const SDL_FRect rect{low.x, low.y, std::abs(size.x), std::abs(size.y)};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &rect);
}

const SdlRenderer::TextTexture& SdlRenderer::TextFor(const std::string& text, int pixelSize,
                                                     SDL_Color fill, SDL_Color outline) {
    const std::string key = TextKey(text, pixelSize, fill, outline);
    if (const TextTexture* cached = texts.Find(key)) return *cached;
    TextTexture made;
    auto rendered = painter.Render(text, pixelSize, fill, outline);
    if (rendered.surface) {
        made.texture.reset(
            SDL_CreateTextureFromSurface(canvas->Renderer(), rendered.surface.get()));
        made.width = rendered.surface->w;
        made.height = rendered.surface->h;
        made.inset = rendered.inset;
        if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texts.Insert(key, std::move(made));
}

void SdlRenderer::DrawText(const std::string& text, int pixelSize, glm::vec2 topLeft, Color color,
                           Color outline) {
    if (text.empty() || pixelSize <= 0) return;
    painter.ReportIfNotReady([this](const std::string& message) { Report(message); });
    const float opacity = TakeTextOpacity(color, outline);
    if (opacity <= 0.0f) return;
    const TextTexture& made = TextFor(text, pixelSize, ToSdl(color), ToSdl(outline));
    if (!made.texture) return;
    SDL_SetTextureAlphaMod(made.texture.get(), ToByte(opacity));
    const SDL_Rect where{static_cast<int>(std::lround(topLeft.x)) - made.inset,
                         static_cast<int>(std::lround(topLeft.y)) - made.inset, made.width,
                         made.height};
    SDL_RenderCopy(canvas->Renderer(), made.texture.get(), nullptr, &where);
}

glm::vec2 SdlRenderer::MeasureText(const std::string& text, int pixelSize) {
    return painter.Measure(text, pixelSize);
}

void SdlRenderer::EndFrame() {
    SDL_Renderer* renderer = canvas->Renderer();
    SDL_RenderSetViewport(renderer, nullptr);
    if (canvas->IsOffscreen()) {
        SDL_RenderFlush(renderer);
        return;
    }
    if (frame) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, frame.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    presentedWindowChanges = canvas->WindowChanges();
    presentedSize = canvas->OutputSize();
}

bool SdlRenderer::ShowsLastFrame() const {
    // Off screen every frame is drawn for a screenshot; a frame to be saved must
    // be drawn where it can be read back.
    if (canvas->IsOffscreen() || captureNext || !drewFrame) return false;
    return presentedWindowChanges == canvas->WindowChanges() &&
           canvas->DeviceResets() == knownResets && presentedSize == canvas->OutputSize();
}

SurfacePtr SdlRenderer::ReadFrame() {
    SDL_Renderer* renderer = canvas->Renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (frame) SDL_SetRenderTarget(renderer, frame.get());
    const glm::ivec2 size = frame ? TextureSize(frame.get()) : canvas->OutputSize();
    SurfacePtr pixels;
    if (size.x > 0 && size.y > 0)
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (pixels && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                       pixels->pitch) != 0)
        pixels.reset();
    SDL_SetRenderTarget(renderer, previous);
    return pixels;
}

bool SdlRenderer::SavePng(const std::string& path) {
    if (!drewFrame || path.empty()) return false;
    SurfacePtr pixels = ReadFrame();
    return pixels && SaveFramePng(*pixels, path);
}

void SdlRenderer::Report(const std::string& message) {
    ReportDrawingProblem(errorSink, message);
}

std::unique_ptr<SdlRenderer> CreateOffscreenRenderer(glm::ivec2 size, std::string& error) {
    auto canvas = SdlCanvas::Offscreen(size, error);
    if (!canvas) return nullptr;
    return std::make_unique<SdlRenderer>(std::move(canvas));
}

}  // namespace ff
