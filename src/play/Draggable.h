// Drag and snap: the child picks a character up, carries it and drops it on its
// shadow (the object named after it followed by "_shadow"). Close enough, it
// snaps on for good, with a sound, sparkles and a short animation, and the
// scene's count of members still to match goes down by one; too far, it springs
// back home.
#pragma once

#include <glm/glm.hpp>

#include "play/ShadowDrag.h"

namespace ff {

class Draggable final : public ShadowDrag {
  public:
    // Closer than this (strictly) to its shadow, a character snaps on.
    static constexpr float kSnapDistance = 1.25f;

    Draggable();
    const char* TypeName() const override { return "Draggable"; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;

  private:
    void DragMe();
    void PlayMatchAnimation() override;
    glm::vec2 PointerPosition() const;

    bool isTouchDevice = false;
};

}  // namespace ff
