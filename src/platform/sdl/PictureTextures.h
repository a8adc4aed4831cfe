// The textures one SDL renderer has made of pictures (a texture belongs to the
// renderer that made it), released when their pictures are gone.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/media/Picture.h"
#include "platform/sdl/SdlHandles.h"

namespace ff {

// A picture is known by the token in Picture::texture; a token that has expired
// belonged to a picture that is gone, so one made at the same address is new.
// Once its texture exists, a picture's pixels are not read again (they may
// have been dropped to save memory; they never change).
class PictureTextures {
  public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer(renderer) {}

    // The picture's texture, made on first use; null when it cannot be made
    // (`error` is then set, the first time only).
    SDL_Texture* Get(const Picture& picture, std::string& error);
    // Frees the textures of pictures that no longer exist.
    void ReleaseUnused();
    void Clear() { entries.clear(); }
    std::size_t Count() const { return entries.size(); }
    // Pictures larger than it takes to cover `screen` are made into smaller
    // textures; a zero size keeps every picture's own. A larger screen than the
    // textures were made for has them made again.
    void FitTo(glm::ivec2 screen);
    // The size a picture's texture is made at.
    glm::ivec2 TextureSizeOf(const Picture& picture) const;

  private:
    struct Entry {
        std::weak_ptr<void> token;
        TexturePtr texture;  // null when making it failed
    };
    using EntryKey = const void*;  // the token

    TexturePtr Make(const Picture& picture, std::string& error) const;

    SDL_Renderer* renderer;
    std::map<EntryKey, Entry> entries;
    glm::ivec2 fit{0};
};

}  // namespace ff
