/*
 * Adds the rhyme scenes' controllers to the given registry, together with RhymeCheer and
 * SungWordLighting, so that one call makes them all known to it.
 */
#include "rhyme/RhymeBehaviours.h"

#include "rhyme/RhymeCheer.h"
#include "rhyme/RhymeController.h"
#include "rhyme/RhymeControllerEggBreak.h"
#include "rhyme/RhymeControllerFunky.h"
#include "rhyme/SungWordLighting.h"

namespace ff {

void RegisterRhymeBehaviours(BehaviourRegistry& registry) {
    registry.Add<RhymeController>();
    registry.Add<RhymeControllerFunky>();
    registry.Add<RhymeControllerEggBreak>();
    registry.Add<RhymeCheer>();
    registry.Add<SungWordLighting>();
}

}  // namespace ff
