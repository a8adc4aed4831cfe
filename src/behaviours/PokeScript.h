// A behaviour that scenes attach to objects and that does nothing.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class PokeScript final : public Behaviour {
  public:
    const char* TypeName() const override { return "PokeScript"; }
};

}  // namespace ff
