// The cheer of a rhyme scene's celebration: plays its object's sound once, the
// first time the object is switched on.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class RhymeCheer final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "RhymeCheer";
    const char* TypeName() const override { return kTypeName; }
    void Start() override;
};

}  // namespace ff
