// What shows a waiting child which egg the voice asks for in the egg-break play
// scene: a soft glow behind the called fingertip egg and the pointing hand
// pressing on it, both kept on the egg while the hand moves.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class TweenSystem;

class CalledEggHelp {
  public:
    // Either object may be missing; the help then shows with what it has.
    CalledEggHelp(ObjectRef pointer, ObjectRef glow);

    // Shows both on `egg`, pulsing; a call to it while shown only follows the egg.
    void Show(TweenSystem& tweens, const ObjectRef& egg);
    void Hide(TweenSystem& tweens);
    bool Showing() const { return showing; }

  private:
    void Follow(const SceneObject& egg);

    ObjectRef pointer;
    ObjectRef glow;
    glm::vec3 glowRest{1.0f};
    bool showing = false;
};

}  // namespace ff
