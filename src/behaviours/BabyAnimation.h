// A baby's head jump: the same squash-and-stretch jump as Animations, started by
// StartAnimation and ended by a stop that restores the recorded scale and place.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Behaviour.h"

namespace ff {

class babyAnimation final : public Behaviour {
  public:
    babyAnimation();
    static constexpr const char* kTypeName = "babyAnimation";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;

    void StartAnimation();
    void StopAfterTime(float t);
    void StopAnimate();

    // Clearing halt alone starts nothing; only StartAnimation starts the jump.
    bool halt = true;

  private:
    glm::vec3 pos{0.0f};
    glm::vec3 scale{1.0f};
};

}  // namespace ff
