// The finger (or mouse button) that picked a character up. Every finger's press
// and release reaches the object under it, so a character being carried must
// tell its own finger's release from a second finger or a palm touching it.
#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace ff {

class Input;

class PointerHold {
  public:
    // Called from a press step: the pointer that has just gone down is the newest one.
    void Begin(const Input& input);
    void End() { pointer.reset(); }
    bool Active() const { return pointer.has_value(); }
    // Whether the holding pointer is still on the screen; a release step for
    // another pointer finds it still down.
    bool StillDown(const Input& input) const;
    // Where the holding pointer is now, if it is still down.
    std::optional<glm::vec2> Position(const Input& input) const;

  private:
    std::optional<int> pointer;
};

}  // namespace ff
