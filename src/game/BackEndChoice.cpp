/*
 * Fills in the back ends for a session from its options and from what the build was compiled with.
 * Defaults for decoder and log go in first, then one of three routes is taken: the caller's own
 * back ends, headless, or a window. The window route replaces those defaults once it has opened.
 */
#include "game/BackEndChoice.h"

#include "platform/core/Host.h"
#include "platform/headless/ConsoleLog.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/MediaDecoder.h"
#include "platform/scene/Renderer.h"
// What the build has: the browser's has no file decoder of its own, a build without
// SDL no window. These are the session's only questions of that kind.
#ifdef FF_HAVE_FILE_DECODER
#include "platform/headless/FileDecoder.h"
#endif
#ifdef FF_HAVE_SDL
#include "platform/sdl/SdlBackEnds.h"
#endif

namespace ff {

namespace {

std::shared_ptr<const MediaDecoder> HeadlessDecoder() {
#ifdef FF_HAVE_FILE_DECODER
    return std::make_shared<FileDecoder>();
#else
    // A null decoder is a valid result here: it doesn't make opening fail.
    return nullptr;
#endif
}

// Only the renderer is set, so a headless session with screenshots keeps its headless host and
// stays without audio.
bool OpenOffscreen(glm::ivec2 size, ChosenBackEnds& chosen, std::string& error) {
#ifdef FF_HAVE_SDL
    chosen.renderer = OpenSdlOffscreenRenderer(size, error);
    return chosen.renderer != nullptr;
#else
    (void)size;
    (void)chosen;
    error = "screenshots need the game built with its SDL back end";
    return false;
#endif
}

bool OpenWindow(const SessionOptions& options, glm::ivec2 size, ChosenBackEnds& chosen,
                std::vector<std::string>& notes, std::string& error) {
#ifdef FF_HAVE_SDL
    auto window = OpenSdlWindow(!options.windowed, size, options.mute, notes, error,
                                options.drawing, options.launched);
    // Returning before any assignment leaves the console log and headless decoder in place when no
    // window opens.
    if (!window) return false;
    chosen.host = std::move(window->host);
    chosen.renderer = std::move(window->renderer);
    chosen.audio = std::move(window->audio);
    chosen.decoder = SdlMediaDecoder();
    chosen.log = WriteSdlLog;
    return true;
#else
    (void)options;
    (void)size;
    (void)chosen;
    (void)notes;
    error = "this build has no window: run it with --headless";
    return false;
#endif
}

}  // namespace

bool OpenBackEnds(const SessionOptions& options, ChosenBackEnds& chosen,
                  std::vector<std::string>& notes, std::string& error) {
    glm::ivec2 size{1280, 720};
    if (options.size) size = {options.size->first, options.size->second};
    chosen.decoder = HeadlessDecoder();
    chosen.log = WriteConsoleLog;
    // Tested before headless, so the caller's back ends win even if both are set; they keep the
    // decoder and log chosen above.
    if (options.backEnds) {
        auto made = options.backEnds();
        chosen.host = std::move(made.host);
        chosen.renderer = std::move(made.renderer);
        chosen.audio = std::move(made.audio);
        // Only the host is required; a missing renderer or audio device is accepted.
        if (!chosen.host) {
            error = "no window to run in";
            return false;
        }
        return true;
    }
    if (options.headless) {
        chosen.host = std::make_unique<HeadlessHost>(size);
        // Without screenshots this succeeds at once and the renderer stays null, so a plain
        // headless run needs no SDL.
        return options.screenshots.empty() || OpenOffscreen(size, chosen, error);
    }
    return OpenWindow(options, size, chosen, notes, error);
}

}  // namespace ff
