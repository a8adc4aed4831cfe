#include "platform/sdl/PictureTextures.h"

namespace ff {

namespace {

// Whatever a picture carries in its texture slot serves as its identity; an
// empty slot gets a token of ours.
struct PictureToken {};

const std::shared_ptr<void>& TokenOf(const Picture& picture) {
    if (!picture.texture) picture.texture = std::make_shared<PictureToken>();
    return picture.texture;
}

}  // namespace

SDL_Texture* PictureTextures::Get(const Picture& picture, std::string& error) {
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

TexturePtr PictureTextures::Make(const Picture& picture, std::string& error) const {
    const size_t pixels = static_cast<size_t>(picture.width) * picture.height;
    if (picture.width <= 0 || picture.height <= 0 || picture.Pixels().size() != pixels) {
        error = "picture " + picture.name + " has no pixels to draw";
        return nullptr;
    }
    TexturePtr texture{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         picture.width, picture.height)};
    if (!texture ||
        SDL_UpdateTexture(texture.get(), nullptr, picture.rgba.data(), picture.width * 4) != 0) {
        error = "cannot make a texture of picture " + picture.name + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace ff
