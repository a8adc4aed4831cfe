// A floating play object, such as a balloon: it rises from its start and speeds
// up very slowly, as if it were lighter than air.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class Destroy final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "Destroy";
    const char* TypeName() const override { return kTypeName; }
    void Start() override;
};

}  // namespace ff
