#include "rhyme/RhymeControllerFunky.h"

#include "platform/Runtime.h"

namespace ff {

void RhymeControllerFunky::OnHalloweenFlagSet() {
    GetRuntime().GetLog().Write("halloween theme");
}

}  // namespace ff
