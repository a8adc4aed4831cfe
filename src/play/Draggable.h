// The drag and snap of the matching scenes' characters: a character carried by its own
// picture snaps on as soon as it reaches its shadow, and a match plays the scene's jump or
// finger wave.
#pragma once

#include "play/ShadowDrag.h"

namespace ff {

class Draggable final : public ShadowDrag {
  public:
    static constexpr DragRules kRules{.snapDistance = 1.25f,
                                      .snapWhileCarried = true,
                                      .refuseWhileMoving = true,
                                      .followFirstTouch = true};

    Draggable() : ShadowDrag(kRules) {}
    static constexpr const char* kTypeName = "Draggable";
    const char* TypeName() const override { return kTypeName; }

  private:
    void PlayMatchAnimation() override;
};

}  // namespace ff
