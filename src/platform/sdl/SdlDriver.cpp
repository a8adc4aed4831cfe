#include "platform/sdl/SdlDriver.h"

#include <cmath>

#include "platform/sdl/SdlPixels.h"

namespace ff {

namespace {

struct SdlImage : DriverImage {
    explicit SdlImage(TexturePtr texture) : texture(std::move(texture)) {}
    TexturePtr texture;
};

SDL_Texture* TextureOf(const DriverImagePtr& image) {
    return static_cast<const SdlImage&>(*image).texture.get();
}

// Whether every pixel of an RGBA32 surface has an alpha of 255.
bool AllOpaque(const SDL_Surface& surface) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y, row += surface.pitch)
        for (int x = 0; x < surface.w; ++x)
            if (row[4 * x + 3] != 255) return false;
    return true;
}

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

#ifdef __EMSCRIPTEN__
// A browser's WebGL may be drawn on the CPU (SwiftShader), where filtering costs four reads
// a pixel: a picture copied pixel for pixel (a background covering the screen) is read once,
// which shows the same pixels.
constexpr bool kPointSampleExactCopies = true;
#else
constexpr bool kPointSampleExactCopies = false;
#endif

bool NearWhole(float value) {
    return std::abs(value - std::round(value)) < 0.01f;
}

// Whether `dst`, unturned, puts each of the texture's pixels on one pixel of the screen.
bool CopiesPixelForPixel(SDL_Texture* texture, const SDL_FRect& dst, double degrees) {
    const glm::ivec2 size = TextureSize(texture);
    return std::abs(degrees) < 1e-3 && std::abs(dst.w - static_cast<float>(size.x)) < 0.01f &&
           std::abs(dst.h - static_cast<float>(size.y)) < 0.01f && NearWhole(dst.x) &&
           NearWhole(dst.y);
}

// SDL's GL renderer sets a texture's filtering at once, not in turn with the draws it
// queued, and forgets to bind it again: the queue goes first, and the binding is dropped.
void UseScaleMode(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &current) != 0 || current == mode) return;
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, mode);
    SDL_GL_UnbindTexture(texture);
}

}  // namespace

SdlDriver::SdlDriver(std::shared_ptr<SdlCanvas> canvas) : canvas(std::move(canvas)) {}

std::string SdlDriver::Describe() const {
    SDL_RendererInfo info{};
    if (!canvas->Renderer() || SDL_GetRendererInfo(canvas->Renderer(), &info) != 0)
        return "an unknown renderer";
    return std::string("SDL's ") + info.name + " renderer";
}

DriverImagePtr SdlDriver::MakePicture(const Picture& picture, glm::ivec2 size, std::string& error) {
    SurfacePtr upload = FittedPixels(picture, size, error);
    if (!upload) return nullptr;
    TexturePtr texture{SDL_CreateTexture(canvas->Renderer(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, upload->w, upload->h)};
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, upload->pixels, upload->pitch) != 0) {
        error = "cannot make a texture of picture " + picture.name + ": " + SDL_GetError();
        return nullptr;
    }
    // Drawing a picture without a see-through pixel needs no blending, which
    // spares reading the screen under it; the renderer blends it when its tint does.
    SDL_SetTextureBlendMode(texture.get(),
                            AllOpaque(*upload) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return std::make_shared<SdlImage>(std::move(texture));
}

DrawnText SdlDriver::MakeText(const std::string& text, int pixelSize, Color fill, Color outline) {
    DrawnText made;
    auto rendered = painter.Render(text, pixelSize, ToSdl(fill), ToSdl(outline));
    if (!rendered.surface) return made;
    TexturePtr texture{SDL_CreateTextureFromSurface(canvas->Renderer(), rendered.surface.get())};
    if (!texture) return made;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    made.image = std::make_shared<SdlImage>(std::move(texture));
    made.size = {rendered.surface->w, rendered.surface->h};
    made.inset = rendered.inset;
    return made;
}

void SdlDriver::PrepareFrameTarget(bool capture) {
    SDL_Renderer* renderer = canvas->Renderer();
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

void SdlDriver::Begin(Color clear, const GameArea& area, bool capture) {
    PrepareFrameTarget(capture);
    SDL_Renderer* renderer = canvas->Renderer();
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
    const SDL_Rect viewport{area.origin.x, area.origin.y, area.size.x, area.size.y};
    SDL_RenderSetViewport(renderer, &viewport);
}

void SdlDriver::DrawIn(const GameArea& area) {
    const SDL_Rect viewport{area.origin.x, area.origin.y, area.size.x, area.size.y};
    SDL_RenderSetViewport(canvas->Renderer(), &viewport);
}

void SdlDriver::DrawPicture(const DriverImagePtr& image, const std::array<glm::vec2, 4>& corners,
                            Color tint) {
    SDL_Texture* texture = TextureOf(image);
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
        if (kPointSampleExactCopies)
            UseScaleMode(canvas->Renderer(), texture,
                         !mirrored && CopiesPixelForPixel(texture, dst, degrees)
                             ? SDL_ScaleModeNearest
                             : SDL_ScaleModeLinear);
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
    if (kPointSampleExactCopies) UseScaleMode(canvas->Renderer(), texture, SDL_ScaleModeLinear);
    SDL_RenderGeometry(canvas->Renderer(), texture, vertices, 4, kIndices, 6);
}

void SdlDriver::DrawText(const DrawnText& text, glm::ivec2 topLeft, float opacity) {
    SDL_Texture* texture = TextureOf(text.image);
    SDL_SetTextureAlphaMod(texture, ToByte(opacity));
    const SDL_Rect where{topLeft.x, topLeft.y, text.size.x, text.size.y};
    SDL_RenderCopy(canvas->Renderer(), texture, nullptr, &where);
}

void SdlDriver::FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) {
    if (color.a <= 0.0f) return;
    SDL_Renderer* renderer = canvas->Renderer();
    const SDL_Color c = ToSdl(color);
    const glm::vec2 low = glm::min(topLeft, topLeft + size);
    const SDL_FRect rect{low.x, low.y, std::abs(size.x), std::abs(size.y)};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &rect);
}

bool SdlDriver::Present(std::string&) {
    SDL_Renderer* renderer = canvas->Renderer();
    SDL_RenderSetViewport(renderer, nullptr);
    if (canvas->IsOffscreen()) {
        SDL_RenderFlush(renderer);
        return true;
    }
    if (frame) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, frame.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    return true;
}

SurfacePtr SdlDriver::ReadFrame() {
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

bool SdlDriver::SaveFrame(const std::string& path) {
    SurfacePtr pixels = ReadFrame();
    return pixels && SaveFramePng(*pixels, path);
}

}  // namespace ff
