#include "platform/sdl/PictureTextures.h"

namespace ff {

namespace {

// Whether every pixel of an RGBA32 surface has an alpha of 255.
bool AllOpaque(const SDL_Surface& surface) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y, row += surface.pitch)
        for (int x = 0; x < surface.w; ++x)
            if (row[4 * x + 3] != 255) return false;
    return true;
}

}  // namespace

SurfacePtr WrapRgba(const std::uint32_t* pixels, glm::ivec2 size) {
    return SurfacePtr{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), size.x,
                                                         size.y, 32, size.x * 4,
                                                         SDL_PIXELFORMAT_RGBA32)};
}

SurfacePtr FittedPixels(const Picture& picture, glm::ivec2 size, std::string& error) {
    const size_t pixels = static_cast<size_t>(picture.width) * picture.height;
    if (picture.width <= 0 || picture.height <= 0 || picture.Pixels().size() != pixels) {
        error = "picture " + picture.name + " has no pixels to draw";
        return nullptr;
    }
    SurfacePtr source = WrapRgba(picture.rgba.data(), {picture.width, picture.height});
    if (!source || size == glm::ivec2(picture.width, picture.height)) return source;
    SurfacePtr scaled{
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0)
        return source;  // the picture's own size then
    // Made from the smaller copy: the picture's own pixels go before what is made
    // of them takes its memory.
    source.reset();
    picture.ReleaseDrawnPixels();
    return scaled;
}

SDL_Texture* PictureTextures::Get(const Picture& picture, std::string& error) {
    return cache
        .Get(picture, [&](const Picture& p, glm::ivec2 size) { return Make(p, size, error); })
        .get();
}

TexturePtr PictureTextures::Make(const Picture& picture, glm::ivec2 size,
                                 std::string& error) const {
    SurfacePtr upload = FittedPixels(picture, size, error);
    if (!upload) return nullptr;
    TexturePtr texture{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         upload->w, upload->h)};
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
