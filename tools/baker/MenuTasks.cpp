// Baking the menu's pictures and the round navigation buttons.
#include "Backgrounds.h"
#include "BakeTask.h"
#include "MenuPictures.h"

namespace ff::baker {

namespace {

// Turns the menu's painters into a list of bake tasks. MenuTasks pairs each output name with a
// painter, and Picture wraps the pair so that the name both labels the task and tells the log
// where to save. Nothing is painted while the list is built; painting, and any exception from it,
// happens when a task runs.
BakeTask Picture(const std::string& name, std::function<Canvas()> paint) {
    return {name, [name, paint](AssetLog& log) { log.SavePicture(paint(), name); }};
}

}  // namespace

TaskList MenuTasks() {
    TaskList t;
    t.push_back(Picture("menu/background", MenuBackground));
    t.push_back(Picture("menu/title", MenuTitle));
    t.push_back(Picture("menu/rhyme_button", RhymeButton));
    t.push_back(Picture("menu/play_button", PlayButton));
    t.push_back(Picture("menu/settings_button", SettingsButton));
    t.push_back(Picture("menu/quit_button", QuitButton));
    t.push_back(Picture("menu/panel", [] { return Panel(1000, 640); }));
    t.push_back(Picture("menu/quit_panel", [] { return Panel(800, 460); }));
    t.push_back(Picture("menu/checkbox_off", [] { return Checkbox(false); }));
    t.push_back(Picture("menu/checkbox_on", [] { return Checkbox(true); }));
    t.push_back(Picture("menu/button_wide", WideButton));
    t.push_back(Picture("menu/close_button", CloseButton));
    // The lambda captures only the pointer, which stays valid after the loop because it refers to
    // a string literal. Each name must be one that ThemeIcon knows.
    for (const char* theme : {"cakepop", "halloween", "lollipop", "icecream", "general"})
        t.push_back(
            Picture(std::string("menu/theme_") + theme, [theme] { return ThemeIcon(theme); }));
    for (const char* kind : {"home", "game", "next", "rhymes"})
        t.push_back(Picture(std::string("ui/") + kind + "_button",
                            [kind] { return NavigationButton(kind); }));
    return t;
}

}  // namespace ff::baker
