#include "platform/sdl/SdlBackEnds.h"

#include <SDL.h>

#include "platform/media/AudioOpening.h"
#include "platform/sdl/HeapReturn.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDecoder.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlRenderers.h"

namespace ff {

std::optional<SdlWindow> OpenSdlWindow(
    bool fullScreen, glm::ivec2 size, bool mute, std::vector<std::string>& notes,
    std::string& error, WindowDrawing drawing,
    std::optional<std::chrono::steady_clock::time_point> launched) {
    ReturnLargeBlocksWhenFreed();
    auto host = CreateSdlHost(fullScreen, size, error, drawing);
    if (!host) return std::nullopt;
    std::string why;
    auto renderer = CreateHostRenderer(*host, why);
    if (!renderer) {
        // A window whose surface the rasterizer cannot draw on: made again for SDL's renderer.
        notes.push_back("The rasterizer cannot draw here (" + why + "): SDL draws instead");
        host.reset();
        host = CreateSdlHost(fullScreen, size, error, WindowDrawing::kSdlRenderer);
        if (!host) return std::nullopt;
        renderer = CreateWindowRenderer(*host);
    }
    notes.push_back("Drawing with " + renderer->Describe());
    if (launched) host->CountFirstFrameFrom(*launched);
    SdlWindow window;
    window.renderer = std::move(renderer);
    window.host = std::move(host);
    if (!mute) {
#ifdef __EMSCRIPTEN__
        // The page has no threads to open it on (and its sound starts at the first touch).
        std::string audioError;
        window.audio = OpenSdlAudio(audioError);
        if (!window.audio) notes.push_back("No sound: " + audioError);
#else
        // Opened once the window is up, so that the sound system's answer (a tenth of a
        // second, or more while it looks for a card) is waited for by the first sound
        // alone, not by the first frame.
        window.audio = std::make_unique<AudioOpening>(
            [](std::string& problem) -> std::unique_ptr<AudioDevice> {
                return OpenSdlAudio(problem);
            });
#endif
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
