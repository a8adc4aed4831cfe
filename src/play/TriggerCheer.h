// The cheer of a celebration object: when the object is switched on for the
// first time, its audio source plays (the particles under it start by themselves).
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class TriggerCheer final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "TriggerCheer";
    const char* TypeName() const override { return kTypeName; }
    void Start() override;
};

}  // namespace ff
