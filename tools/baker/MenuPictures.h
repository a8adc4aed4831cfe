// The menu's pictures: title, big buttons, parents' settings panel pieces, theme icons and the
// round navigation buttons shown in every scene.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace ff::baker {

Canvas MenuTitle();
Canvas RhymeButton();
Canvas PlayButton();
Canvas SettingsButton();
Canvas QuitButton();
Canvas Panel(int width, int height);
Canvas Checkbox(bool on);
Canvas WideButton();
Canvas CloseButton();
// theme: "cakepop", "halloween", "lollipop", "icecream" or "general"
Canvas ThemeIcon(const std::string& theme);
// kind: "home", "game", "next" or "rhymes"
Canvas NavigationButton(const std::string& kind);

}  // namespace ff::baker
