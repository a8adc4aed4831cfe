/*
 * Maps each SDL mouse or finger event to at most one pointer event in drawing pixels. The state
 * kept between calls is the mask of held mouse buttons and the table of finger slots, so events
 * must be passed in the order they arrive. A press fills that state, moves are let through only
 * while it is filled, and a release clears it.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

namespace ff {

namespace {

InputEvent Make(InputEvent::Kind kind, int pointer, glm::vec2 position) {
    InputEvent event;
    event.kind = kind;
    event.pointer = pointer;
    event.position = position;
    return event;
}

}  // namespace

std::optional<InputEvent> PointerMapper::Map(const SDL_Event& event, glm::ivec2 screen,
                                             glm::ivec2 window) {
    // Mouse positions come in window units: with a drawing 1600 wide in a window 800 wide, x = 100
    // becomes 200. A window without a size keeps the scale at 1 and avoids dividing by zero.
    const glm::vec2 scale =
        window.x > 0 && window.y > 0 ? glm::vec2(screen) / glm::vec2(window) : glm::vec2(1.0f);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return MouseButton(event.button, scale);
        case SDL_MOUSEMOTION:
            return MouseMotion(event.motion, scale);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return Finger(event.tfinger, screen);
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> PointerMapper::MouseButton(const SDL_MouseButtonEvent& button,
                                                     glm::vec2 scale) {
    // Touches also arrive as a made-up mouse; the finger events already tell them.
    if (button.which == SDL_TOUCH_MOUSEID || button.button < 1 || button.button > 32)
        return std::nullopt;
    // Button 1 is bit 0 and button 32 is bit 31, hence the range check above.
    const Uint32 bit = SDL_BUTTON(button.button);
    const glm::vec2 position = glm::vec2(button.x, button.y) * scale;
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        // All buttons together act as one pointer. Left down gives Down, right down and left up
        // give nothing, and right up, the last one, gives Up.
        const bool first = heldButtons == 0;
        heldButtons |= bit;
        if (first) return Make(InputEvent::Kind::Down, 0, position);
        return std::nullopt;
    }
    // A release whose press was never recorded is dropped, so no Up comes without its Down.
    if (!(heldButtons & bit)) return std::nullopt;
    heldButtons &= ~bit;
    if (heldButtons == 0) return Make(InputEvent::Kind::Up, 0, position);
    return std::nullopt;
}

std::optional<InputEvent> PointerMapper::MouseMotion(const SDL_MouseMotionEvent& motion,
                                                     glm::vec2 scale) {
    if (motion.which == SDL_TOUCH_MOUSEID || heldButtons == 0) return std::nullopt;
    return Make(InputEvent::Kind::Move, 0, glm::vec2(motion.x, motion.y) * scale);
}

std::optional<InputEvent> PointerMapper::Finger(const SDL_TouchFingerEvent& finger,
                                                glm::ivec2 screen) {
    // SDL gives finger positions as fractions of the window, so they are multiplied by the
    // drawing's size and need no mouse scale.
    const glm::vec2 position = glm::vec2(finger.x, finger.y) * glm::vec2(screen);
    if (finger.type == SDL_FINGERDOWN) {
        // A finger that went down twice without lifting keeps its pointer.
        int slot = SlotOf(finger.fingerId);
        if (slot < 0) slot = TakeSlot(finger.fingerId);
        return Make(InputEvent::Kind::Down, 1 + slot, position);
    }
    const int slot = SlotOf(finger.fingerId);
    if (slot < 0) return std::nullopt;
    if (finger.type == SDL_FINGERMOTION) return Make(InputEvent::Kind::Move, 1 + slot, position);
    // The slot is emptied, not erased: erasing it would shift the later fingers and change their
    // pointer numbers in mid-touch.
    slots[static_cast<size_t>(slot)].reset();
    return Make(InputEvent::Kind::Up, 1 + slot, position);
}

int PointerMapper::SlotOf(SDL_FingerID finger) const {
    // An empty slot never equals a finger id, so lifted fingers are not found.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == finger) return static_cast<int>(i);
    return -1;
}

int PointerMapper::TakeSlot(SDL_FingerID finger) {
    // With fingers in slots 0 and 1, lifting the first and touching again reuses slot 0, pointer
    // 1, while the other finger stays pointer 2.
    auto free = std::find(slots.begin(), slots.end(), std::nullopt);
    if (free == slots.end()) free = slots.insert(slots.end(), std::nullopt);
    *free = finger;
    return static_cast<int>(free - slots.begin());
}

int PointerMapper::FingersDown() const {
    // The table never shrinks, so its size would also count fingers already lifted.
    return static_cast<int>(std::count_if(slots.begin(), slots.end(),
                                          [](const auto& slot) { return slot.has_value(); }));
}

}  // namespace ff
