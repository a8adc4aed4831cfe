/*
 * Writes a debug line to the log when the Halloween hook runs.
 */
#include "rhyme/RhymeControllerFunky.h"

#include "platform/core/Log.h"

namespace ff {

void RhymeControllerFunky::OnHalloweenFlagSet() {
    GetLog().Debug("halloween theme");
}

}  // namespace ff
