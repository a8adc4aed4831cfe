/*
 * Ties each behaviour type to the text name it is registered under; every string here equals what
 * that class's TypeName returns, so keep the two equal.
 */
#include "rhyme/RhymeBehaviours.h"

#include "rhyme/RhymeCheer.h"
#include "rhyme/RhymeController.h"
#include "rhyme/RhymeControllerEggBreak.h"
#include "rhyme/RhymeControllerFunky.h"

namespace ff {

void RegisterRhymeBehaviours(BehaviourRegistry& registry) {
    registry.Add<RhymeController>("RhymeController");
    registry.Add<RhymeControllerFunky>("RhymeControllerFunky");
    registry.Add<RhymeControllerEggBreak>("RhymeControllerEggBreak");
    registry.Add<RhymeCheer>("RhymeCheer");
}

}  // namespace ff
