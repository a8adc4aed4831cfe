// The textures one SDL renderer has made of pictures (a texture belongs to the
// renderer that made it), released when their pictures are gone.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>

#include "platform/media/Picture.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlHandles.h"

namespace ff {

// `size` pixels of RGBA32 (bytes R, G, B, A) at `pixels`, as a surface that borrows them.
SurfacePtr WrapRgba(const std::uint32_t* pixels, glm::ivec2 size);
// A picture's pixels as an RGBA32 surface of `size`: the picture's own, or a copy
// scaled down to it, after which the picture's own pixels (which its file can give
// again) go. Null with `error` set when the picture has no pixels.
SurfacePtr FittedPixels(const Picture& picture, glm::ivec2 size, std::string& error);

class PictureTextures {
  public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer(renderer) {}

    // The picture's texture, made on first use; null when it cannot be made
    // (`error` is then set, the first time only).
    SDL_Texture* Get(const Picture& picture, std::string& error);
    void ReleaseUnused() { cache.ReleaseUnused(); }
    void Clear() { cache.Clear(); }
    std::size_t Count() const { return cache.Count(); }
    void FitTo(glm::ivec2 screen) { cache.FitTo(screen); }
    glm::ivec2 TextureSizeOf(const Picture& picture) const { return cache.SizeOf(picture); }

  private:
    TexturePtr Make(const Picture& picture, glm::ivec2 size, std::string& error) const;

    SDL_Renderer* renderer;
    PictureCache<TexturePtr> cache;
};

}  // namespace ff
