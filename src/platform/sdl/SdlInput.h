// Turns SDL's mouse and touch events into the game's pointer events.
#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/Input.h"

namespace ff {

// The mouse is pointer 0 and moves only while a button is held; each finger on
// the screen is pointer 1 + the lowest slot free when it touched down.
class PointerMapper {
  public:
    // `screen` is the drawing's size in pixels, `window` the window's size in
    // the units of mouse events (smaller on high-DPI screens).
    std::optional<InputEvent> Map(const SDL_Event& event, glm::ivec2 screen, glm::ivec2 window);

    int FingersDown() const;
    bool MouseHeld() const { return heldButtons != 0; }

  private:
    std::optional<InputEvent> MouseButton(const SDL_MouseButtonEvent& button, glm::vec2 scale);
    std::optional<InputEvent> MouseMotion(const SDL_MouseMotionEvent& motion, glm::vec2 scale);
    std::optional<InputEvent> Finger(const SDL_TouchFingerEvent& finger, glm::ivec2 screen);
    int SlotOf(SDL_FingerID finger) const;
    int TakeSlot(SDL_FingerID finger);

    std::vector<std::optional<SDL_FingerID>> slots;
    Uint32 heldButtons = 0;
};

}  // namespace ff
