// Pulses an object by itself between two fixed scales for stopTime seconds after
// it starts, then settles it at the smaller one.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Behaviour.h"

namespace ff {

class ZoomInOut final : public Behaviour {
  public:
    ZoomInOut();
    static constexpr const char* kTypeName = "ZoomInOut";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    void StopAnimation();

    float stopTime = 4.0f;  // seconds until the pulse stops

  private:
    Routine StartMoving();

    bool move = true;  // nothing clears it: the stop ends the routine instead
    int i = 0;         // 0: grow next, 1: shrink next
    // Fixed values, not read from the object.
    glm::vec3 InitialScale{1.66f};
    glm::vec3 ZoomScale{2.2f};
};

}  // namespace ff
