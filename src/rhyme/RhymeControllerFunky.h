// The controller of the scene "rhymeFunkey": the plain staging at a quicker
// pace (a 4-s title, 8.6 s for each member), noting Halloween sets in the log.
#pragma once

#include "rhyme/RhymeControllerBase.h"

namespace ff {

class RhymeControllerFunky final : public RhymeControllerBase {
  public:
    RhymeControllerFunky() : RhymeControllerBase(kFunkyRhymePace) {}
    static constexpr const char* kTypeName = "RhymeControllerFunky";
    const char* TypeName() const override { return kTypeName; }

  protected:
    void OnHalloweenFlagSet() override;
};

}  // namespace ff
