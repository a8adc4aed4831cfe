#include "rhyme/RhymeControllerFunky.h"

#include "platform/scene/Runtime.h"

namespace ff {

void RhymeControllerFunky::OnHalloweenFlagSet() {
    GetLog().Debug("halloween theme");
}

}  // namespace ff
