// Widens what counts as touching an object: a touch within `reach` world units of
// its centre reaches it, however small or off-centre its picture or collider is.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class TouchReach final : public Behaviour {
  public:
    // 0.6 units is about 65 pixels on a 1080-pixel-high screen showing the usual
    // 10-unit-high view: a toddler's fingertip.
    static constexpr float kFingertip = 0.6f;

    static constexpr const char* kTypeName = "TouchReach";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;

    float reach = kFingertip;
};

}  // namespace ff
