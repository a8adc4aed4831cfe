/*
 * Builds a small menu scene as JSON in memory, without reading a scene file. FallbackMenuScene
 * puts together a camera, a sparkle object and a canvas whose three children come from BigButton.
 * The buttons reach their actions by text alone, so the target, behaviour and operation strings
 * must match the canvas's name and the operations MenuButtons defines.
 */
#include "menu/FallbackMenu.h"

namespace ff {

namespace {

// Braces holding only pairs that start with a string become a JSON object, other lists an array,
// so the nesting depth matters.
nlohmann::json BigButton(const char* name, const char* picture, float x, const char* operation) {
    return {
        {"name", name},
        {"ui",
         {{"anchor", {0.5, 0.5}},
          {"pivot", {0.5, 0.5}},
          {"position", {x, 0}},
          {"size", {290, 290}}}},
        {"image", {{"picture", picture}}},
        {"button", {{"target", "Canvas"}, {"behaviour", "MenuButtons"}, {"operation", operation}}}};
}

}  // namespace

nlohmann::json FallbackMenuScene() {
    using nlohmann::json;
    json camera = {{"name", "Main Camera"},
                   {"position", {0, 0, -10}},
                   {"camera", {{"size", 5}, {"background", {0.53, 0.81, 0.98}}}}};
    // The same answer to a touch on nothing and to a key as in the menu it stands in for.
    json sparkles = {{"name", "TouchSparkles"},
                     {"audio", {{"volume", 0.35}}},
                     {"behaviours",
                      {{{"type", "TouchSparkle"},
                        {"fields", {{"sparkle", "touchSparkle"}, {"clip", "fx/touch_twinkle"}}}}}}};
    json canvas = {{"name", "Canvas"},
                   {"ui", {{"stretch", true}}},
                   {"audio", {{"clip", "click"}, {"volume", 0.8}}},
                   {"behaviours", {{{"type", "MenuButtons"}}}},
                   {"children",
                    {BigButton("RhymeButton", "menu/rhyme_button", -330, "LoadRhymeScene"),
                     BigButton("PlayButton", "menu/play_button", 0, "LoadPlayScene"),
                     BigButton("ToyButton", "menu/toy_button", 330, "LoadToyScene")}}};
    // MenuButtons::Start compares the scene's name with this constant to leave the buttons showing
    // from the start.
    return {{"name", kFallbackMenuScene}, {"objects", {camera, sparkles, canvas}}};
}

}  // namespace ff
