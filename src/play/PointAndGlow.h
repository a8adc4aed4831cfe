// What shows a waiting child where to touch: the pointing hand pressing on an
// object, and a soft glow behind it where there is one, both kept on the
// object while it moves.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class TweenSystem;

class PointAndGlow {
  public:
    // Either object may be missing; the help then shows with what it has.
    PointAndGlow(ObjectRef pointer, ObjectRef glow);

    // Shows both on `object`, pulsing; called again while shown, it only follows
    // the object (or moves to another one).
    void Show(TweenSystem& tweens, const ObjectRef& object);
    void Hide(TweenSystem& tweens);
    bool Showing() const { return showing; }

  private:
    void Follow(const SceneObject& object);

    ObjectRef pointer;
    ObjectRef glow;
    glm::vec3 glowRest{1.0f};
    bool showing = false;
};

}  // namespace ff
