// The touch of a fingertip egg in the egg-break play scene: the answer when its
// member is the one called, otherwise a small wobble with a tap sound, which
// changes nothing, so a toddler's touch always does something.
#pragma once

#include <glm/glm.hpp>

#include "platform/media/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class FingertipTouch final : public Behaviour {
  public:
    static constexpr float kWobbleSeconds = 0.4f;

    static constexpr const char* kTypeName = "FingertipTouch";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void OnTouchDown() override;

    // The wobble and tap of a touch that is not an answer.
    void Nudge();

    // Editor fields.
    ObjectRef game;  // the object carrying the EggBreakGameController
    ClipRef tapClip;
    // The wobble's reach on each axis, in the fingertip's own units.
    glm::vec3 wobble{0.5f, 0.25f, 0.0f};
};

}  // namespace ff
