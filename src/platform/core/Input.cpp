/*
 * Turns a frame's events into the state that behaviours read. Pointers are kept in the order they
 * went down, while key and switch presses pass one shared time gap before they are counted.
 * BeginFrame has to run before a frame's events, or new touches and press counts pile up.
 */
#include "platform/core/Input.h"

#include <algorithm>

namespace ff {

bool Input::TakeAnswerGap(double now) {
    // A refused press leaves the time alone, so steady mashing is still answered: presses at 0,
    // 0.1, 0.2 and 0.3 seconds count at 0 and 0.3. The 1e-9 absorbs rounding when a press comes
    // exactly one gap later.
    if (lastKeyAnswer && now - *lastKeyAnswer < kKeyAnswerGap - 1e-9) return false;
    lastKeyAnswer = now;
    return true;
}

void Input::ApplyKey(double now) {
    if (TakeAnswerGap(now)) ++keyPresses;
}

void Input::ApplySwitchPress(double now) {
    if (TakeAnswerGap(now)) ++switchPresses;
}

void Input::Apply(const InputEvent& event, double now) {
    if (event.kind == InputEvent::Kind::Key) {
        ApplyKey(now);
        return;
    }
    auto it = std::find_if(pointers.begin(), pointers.end(),
                           [&](const Pointer& p) { return p.id == event.pointer; });
    switch (event.kind) {
        case InputEvent::Kind::Down:
            if (it == pointers.end()) {
                pointers.push_back({event.pointer, event.position, now, now});
                // A copy, so a tap that also ends within this frame is still seen.
                newTouches.push_back(pointers.back());
            } else {
                it->position = event.position;
                it->lastMoved = now;
            }
            lastTouch = event.position;
            break;
        case InputEvent::Kind::Move:
            if (it != pointers.end() && it->position != event.position) {
                it->position = event.position;
                it->lastMoved = now;
                lastTouch = event.position;
            }
            break;
        case InputEvent::Kind::Up:
            if (it != pointers.end()) pointers.erase(it);
            break;
        case InputEvent::Kind::Key:
            break;
    }
    // Tested after the erase, so the last finger's lift still moves the mouse.
    if (event.pointer == 0 || pointers.empty() || pointers.front().id == event.pointer)
        mouse = event.position;
}

bool Input::IsDown(int pointer) const {
    return std::any_of(pointers.begin(), pointers.end(),
                       [&](const Pointer& p) { return p.id == pointer; });
}

}  // namespace ff
