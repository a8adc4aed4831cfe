// Fades an object in when it starts: its pictures go from fully transparent to
// their own opacity over 1 s.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class FadingObject final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "FadingObject";
    const char* TypeName() const override { return kTypeName; }
    void Start() override;
};

}  // namespace ff
