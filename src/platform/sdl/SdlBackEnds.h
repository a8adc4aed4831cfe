// What the game session asks of the SDL back end, without seeing SDL: a window with
// its renderer and sound, a renderer for screenshots of a game without a window,
// picture and sound files, and the log.
#pragma once

#include <chrono>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Host.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/MediaDecoder.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/WindowDrawing.h"

namespace ff {

struct SdlWindow {
    std::unique_ptr<Host> host;
    std::unique_ptr<Renderer> renderer;
    // None when muted; else the sound card as it opens (an AudioOpening outside the browser).
    std::unique_ptr<AudioDevice> audio;
};

// Opens the window (full screen or not) and, unless muted, starts opening the sound card;
// a sound card that cannot be opened leaves the game silent and says why (in `notes` in
// the browser, else through the AudioOpening once it knows).
// Frames are drawn as `drawing` asks (left automatic: as ChooseDrawing rules); the notes
// say which. The game's clock runs from `launched` when given, else from the window's opening.
std::optional<SdlWindow> OpenSdlWindow(
    bool fullScreen, glm::ivec2 size, bool mute, std::vector<std::string>& notes,
    std::string& error, WindowDrawing drawing = WindowDrawing::kAutomatic,
    std::optional<std::chrono::steady_clock::time_point> launched = std::nullopt);
std::unique_ptr<Renderer> OpenSdlOffscreenRenderer(glm::ivec2 size, std::string& error);
std::shared_ptr<const MediaDecoder> SdlMediaDecoder();
void WriteSdlLog(const std::string& line);

}  // namespace ff
