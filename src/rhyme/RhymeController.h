// The controller of the scene "rhyme": the plain staging, with an 8.3-s title
// and 8.3 s for each member.
#pragma once

#include "rhyme/RhymeControllerBase.h"

namespace ff {

class RhymeController final : public RhymeControllerBase {
  public:
    RhymeController() : RhymeControllerBase(kPlainRhymePace) {}
    static constexpr const char* kTypeName = "RhymeController";
    const char* TypeName() const override { return kTypeName; }
};

}  // namespace ff
