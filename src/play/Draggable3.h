// The drag and snap of a character whose picture is a child object named "head": the
// match is tested only when the pointer lets go, from a little closer than Draggable's, a
// press is refused only once the character has snapped, and a match jumps the head. No
// scene of the game attaches it; scenes may.
#pragma once

#include "play/ShadowDrag.h"

namespace ff {

class Draggable3 final : public ShadowDrag {
  public:
    static constexpr DragRules kRules{.snapDistance = 1.0f,
                                      .pictureOnHead = true,
                                      .shadowOfOriginal = true,
                                      .logHomeOnMiss = true};

    Draggable3() : ShadowDrag(kRules) {}
    static constexpr const char* kTypeName = "Draggable3";
    const char* TypeName() const override { return kTypeName; }

  private:
    void PlayMatchAnimation() override;
};

}  // namespace ff
