// The touch response of a decorative object: it hops in the egg scenes and plays
// its sound, unless it is still tweening or its sound is still playing.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class ObjectClickEffects final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "ObjectClickEffects";
    const char* TypeName() const override { return kTypeName; }
    void OnTouchDown() override;
};

}  // namespace ff
