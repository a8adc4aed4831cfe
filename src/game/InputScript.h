// Scripted touches for headless runs and tests: lines of "T down X Y",
// "T move X Y" or "T up X Y" in game seconds and screen pixels, with an optional
// fifth number naming the finger, and key presses, "T key NAME" (KeyNames.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Input.h"

namespace ff {

struct ScriptedTouch {
    double time;
    InputEvent event;
};

// The touches of a script, in time order. Throws std::runtime_error naming the
// file and the bad line.
std::vector<ScriptedTouch> ParseInputScript(const std::filesystem::path& file);
// The same for a script's text; `name` stands for the file in messages.
std::vector<ScriptedTouch> ParseInputScriptText(const std::string& text, const std::string& name);

}  // namespace ff
