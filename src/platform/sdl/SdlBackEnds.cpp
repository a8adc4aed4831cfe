#include "platform/sdl/SdlBackEnds.h"

#include <SDL.h>

#include "platform/sdl/HeapReturn.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDecoder.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlRenderer.h"

namespace ff {

std::optional<SdlWindow> OpenSdlWindow(bool fullScreen, glm::ivec2 size, bool mute,
                                       std::vector<std::string>& notes, std::string& error) {
    ReturnLargeBlocksWhenFreed();
    auto host = CreateSdlHost(fullScreen, size, error);
    if (!host) return std::nullopt;
    SdlWindow window;
    window.renderer = std::make_unique<SdlRenderer>(host->Canvas());
    window.host = std::move(host);
    if (!mute) {
        std::string audioError;
        window.audio = OpenSdlAudio(audioError);
        if (!window.audio) notes.push_back("No sound: " + audioError);
    }
    return window;
}

std::unique_ptr<Renderer> OpenSdlOffscreenRenderer(glm::ivec2 size, std::string& error) {
    return CreateOffscreenRenderer(size, error);
}

std::shared_ptr<const MediaDecoder> SdlMediaDecoder() {
    return std::make_shared<SdlDecoder>();
}

void WriteSdlLog(const std::string& line) {
    SDL_Log("%s", line.c_str());
}

}  // namespace ff
