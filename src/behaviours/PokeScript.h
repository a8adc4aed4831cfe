// A behaviour that scenes attach to objects and that does nothing.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class PokeScript final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "PokeScript";
    const char* TypeName() const override { return kTypeName; }
};

}  // namespace ff
