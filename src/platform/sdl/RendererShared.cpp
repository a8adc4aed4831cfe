/*
 * Creates a PNG's folder before writing it, and chooses where a drawing problem is told.
 */
#include "platform/sdl/RendererShared.h"

#include <SDL_image.h>

#include <filesystem>

namespace ff {

bool SaveFramePng(SDL_Surface& pixels, const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    // A folder that cannot be made raises nothing here; the save itself then fails and returns
    // false.
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    return IMG_SavePNG(&pixels, path.c_str()) == 0;
}

void ReportDrawingProblem(const std::function<void(const std::string&)>& sink,
                          const std::string& message) {
    if (sink)
        sink(message);
    else
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "%s", message.c_str());
}

}  // namespace ff
