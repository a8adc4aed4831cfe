#include "platform/sdl/PictureTextures.h"

#include <algorithm>
#include <cmath>

namespace ff {

namespace {

// Whatever a picture carries in its texture slot serves as its identity; an
// empty slot gets a token of ours.
struct PictureToken {};

const std::shared_ptr<void>& TokenOf(const Picture& picture) {
    if (!picture.texture) picture.texture = std::make_shared<PictureToken>();
    return picture.texture;
}

SurfacePtr WrapPixels(const Picture& picture) {
    return SurfacePtr{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32)};
}

// Whether every pixel of an RGBA32 surface has an alpha of 255.
bool AllOpaque(const SDL_Surface& surface) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y, row += surface.pitch)
        for (int x = 0; x < surface.w; ++x)
            if (row[4 * x + 3] != 255) return false;
    return true;
}

}  // namespace

SDL_Texture* PictureTextures::Get(const Picture& picture, std::string& error) {
    picture.MarkUsed();
    const auto& token = TokenOf(picture);
    const EntryKey key = token.get();
    auto found = entries.find(key);
    // An expired token at this address belonged to a picture that is gone.
    if (found != entries.end() && !found->second.token.expired())
        return found->second.texture.get();
    Entry entry{token, Make(picture, error)};
    SDL_Texture* texture = entry.texture.get();
    entries.insert_or_assign(key, std::move(entry));
    return texture;
}

void PictureTextures::ReleaseUnused() {
    std::erase_if(entries, [](const auto& item) { return item.second.token.expired(); });
}

void PictureTextures::FitTo(glm::ivec2 screen) {
    screen = glm::max(screen, glm::ivec2(0));
    if (screen == fit) return;
    // Textures made for a smaller screen would show blurred on this one.
    if (fit.x > 0 && (screen.x > fit.x || screen.y > fit.y || screen.x == 0)) entries.clear();
    fit = screen;
}

glm::ivec2 PictureTextures::TextureSizeOf(const Picture& picture) const {
    const glm::ivec2 own{picture.width, picture.height};
    if (fit.x <= 0 || fit.y <= 0 || own.x <= 0 || own.y <= 0) return own;
    // Covering the screen on both sides is the most a picture is drawn at
    // without being cropped, and then at most one pixel a pixel.
    const double scale =
        std::max(static_cast<double>(fit.x) / own.x, static_cast<double>(fit.y) / own.y);
    if (scale >= 1.0) return own;
    return glm::max(glm::ivec2(static_cast<int>(std::ceil(own.x * scale)),
                               static_cast<int>(std::ceil(own.y * scale))),
                    glm::ivec2(1));
}

TexturePtr PictureTextures::Make(const Picture& picture, std::string& error) const {
    const size_t pixels = static_cast<size_t>(picture.width) * picture.height;
    if (picture.width <= 0 || picture.height <= 0 || picture.Pixels().size() != pixels) {
        error = "picture " + picture.name + " has no pixels to draw";
        return nullptr;
    }
    const glm::ivec2 size = TextureSizeOf(picture);
    SurfacePtr source = WrapPixels(picture);
    SurfacePtr scaled;
    if (source && size != glm::ivec2(picture.width, picture.height)) {
        scaled.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        if (!scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0)
            scaled.reset();  // the picture's own size then
    }
    if (scaled) {
        // The texture is made from the smaller copy: the picture's own pixels,
        // which its file can give again, go before the texture takes its memory.
        source.reset();
        picture.ReleaseDrawnPixels();
    }
    SDL_Surface* upload = scaled ? scaled.get() : source.get();
    TexturePtr texture;
    if (upload)
        texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        upload->w, upload->h));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, upload->pixels, upload->pitch) != 0) {
        error = "cannot make a texture of picture " + picture.name + ": " + SDL_GetError();
        return nullptr;
    }
    // Drawing a picture without a see-through pixel needs no blending, which
    // spares reading the screen under it; the renderer blends it when its tint does.
    SDL_SetTextureBlendMode(texture.get(),
                            AllOpaque(*upload) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace ff
