#include "platform/sdl/QuitChord.h"

#include <SDL.h>

namespace ff {

bool QuitChord::Update(const Keys& held, double now) {
    // A hand flat on the keyboard holds the three keys and many more, so any other key held
    // starts the count again: only a deliberate chord gets through.
    const bool chord = held.ctrl && held.alt && held.q && held.others == 0;
    if (!chord) {
        holding = false;
        return false;
    }
    if (!holding) {
        holding = true;
        since = now;
    }
    return now - since >= kHoldSeconds;
}

QuitChord::Keys HeldKeys() {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    QuitChord::Keys keys;
    if (!state) return keys;
    const SDL_Scancode q = SDL_GetScancodeFromKey(SDLK_q);
    for (int code = 0; code < count; ++code) {
        if (!state[code]) continue;
        switch (code) {
            case SDL_SCANCODE_LCTRL:
            case SDL_SCANCODE_RCTRL:
                keys.ctrl = true;
                break;
            case SDL_SCANCODE_LALT:
            case SDL_SCANCODE_RALT:
                keys.alt = true;
                break;
            default:
                if (code == q)
                    keys.q = true;
                else
                    ++keys.others;
        }
    }
    return keys;
}

}  // namespace ff
