// Gives a walking object its horizontal speed through its 2D rigid body: two
// units a second to the left from the start, reversed on request.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class Walk final : public Behaviour {
  public:
    Walk();
    static constexpr const char* kTypeName = "Walk";
    const char* TypeName() const override { return kTypeName; }
    void Start() override;

    // Turns the object back; it loses any vertical speed.
    void ToggleVelocity();
};

}  // namespace ff
