/*
 * Remembers a pointer by its id and looks that id up afresh for each question, so other pointers
 * may come and go.
 */
#include "play/PointerHold.h"

#include "platform/core/Input.h"

namespace ff {

void PointerHold::Begin(const Input& input) {
    const auto& pointers = input.Pointers();
    if (pointers.empty()) {
        // A press with no pointer listed also drops an earlier hold.
        pointer.reset();
        return;
    }
    pointer = pointers.back().id;
}

bool PointerHold::StillDown(const Input& input) const {
    return Position(input).has_value();
}

std::optional<glm::vec2> PointerHold::Position(const Input& input) const {
    if (!pointer) return std::nullopt;
    for (const auto& p : input.Pointers())
        if (p.id == *pointer) return p.position;
    return std::nullopt;
}

}  // namespace ff
