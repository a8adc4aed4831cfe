// Which back end a session runs on, chosen in this one place: the window the caller made
// (tests), the headless one (with an offscreen renderer for screenshots), or the SDL
// window, as far as the build has them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSession.h"

namespace ff {

struct ChosenBackEnds {
    std::unique_ptr<Host> host;
    std::unique_ptr<Renderer> renderer;  // none: nothing is drawn
    std::unique_ptr<AudioDevice> audio;  // none: silent
    std::shared_ptr<const MediaDecoder> decoder;
    std::function<void(const std::string&)> log;  // where the console's lines go
};

// The back ends the options ask for; false with `error` when they cannot be had. Lines
// for the log go to `notes`.
bool OpenBackEnds(const SessionOptions& options, ChosenBackEnds& chosen,
                  std::vector<std::string>& notes, std::string& error);

}  // namespace ff
