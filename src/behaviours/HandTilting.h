// A hand that tilts back and forth four times by itself: relative turns about the
// view axis scheduled at whole seconds, each cut short by the next one, so the
// hand ends tilted 6 s after it starts.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class HandTilting final : public Behaviour {
  public:
    HandTilting();
    static constexpr const char* kTypeName = "HandTilting";
    const char* TypeName() const override { return kTypeName; }
    void Start() override;

    void shakeLeft();
    void shakeRight();
};

}  // namespace ff
