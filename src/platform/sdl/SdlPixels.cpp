/*
 * Wraps a picture's pixels without copying them and stretches them into a surface of its own only
 * when another size is wanted, so a result may still depend on the picture's memory.
 */
#include "platform/sdl/SdlPixels.h"

#include <SDL_image.h>

#include <filesystem>

namespace ff {

// The pixels must outlive the surface, and nothing may draw into it, since the cast drops their
// const. Rows are packed: 100 pixels take 400 bytes.
SurfacePtr WrapRgba(const std::uint32_t* pixels, glm::ivec2 size) {
    return SurfacePtr{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), size.x,
                                                         size.y, 32, size.x * 4,
                                                         SDL_PIXELFORMAT_RGBA32)};
}

SurfacePtr FittedPixels(const Picture& picture, glm::ivec2 size, std::string& error) {
    const size_t count = static_cast<size_t>(picture.width) * picture.height;
    const auto& pixels = picture.Pixels();
    if (picture.width <= 0 || picture.height <= 0 || pixels.size() != count) {
        error = "picture " + picture.name + " has no pixels to draw";
        return nullptr;
    }
    SurfacePtr source = WrapRgba(pixels.data(), {picture.width, picture.height});
    if (!source || size == glm::ivec2(picture.width, picture.height)) return source;
    SurfacePtr scaled{
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32)};
    // On failure the result keeps the picture's size and still borrows its pixels, so callers must
    // read the size from the surface.
    if (!scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0)
        return source;  // the picture's own size then
    // Made from the smaller copy: the picture's own pixels go before what is made
    // of them takes its memory.
    source.reset();
    if (picture.file) picture.file->ReleaseDrawn();
    return scaled;
}

bool SaveFramePng(SDL_Surface& pixels, const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    // With an error code a failed folder does not throw; the save below then fails and returns
    // false.
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    return IMG_SavePNG(&pixels, path.c_str()) == 0;
}

void LogDrawingProblem(const std::string& message) {
    // Passed as an argument, a percent sign in the message is not read as a format.
    SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "%s", message.c_str());
}

}  // namespace ff
