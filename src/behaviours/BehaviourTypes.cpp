/*
 * Puts the gesture, motion and small-effect behaviours into the registry it is handed, one Add per
 * class. An Add gets only the class as its template argument, so no name or field value is passed
 * here. Helpers that are plain functions rather than behaviours, such as the shared swing and
 * jump, have no entry.
 */
#include "behaviours/BehaviourTypes.h"

#include "behaviours/Animations.h"
#include "behaviours/AudioObjectScript.h"
#include "behaviours/AutoDestroyParticles.h"
#include "behaviours/BabyAnimation.h"
#include "behaviours/Fading.h"
#include "behaviours/FadingObject.h"
#include "behaviours/FingerWaving.h"
#include "behaviours/HandTilting.h"
#include "behaviours/HandWaving.h"
#include "behaviours/MusicFadeOut.h"
#include "behaviours/ObjectClickEffects.h"
#include "behaviours/PokeScript.h"
#include "behaviours/SlowWaving.h"
#include "behaviours/TouchReach.h"
#include "behaviours/Walk.h"
#include "behaviours/WalkAnimation.h"
#include "behaviours/Waving.h"
#include "behaviours/ZoomInOut.h"

namespace ff {

// A behaviour added to this group needs both its header above and its own line here.
void RegisterMotionBehaviours(BehaviourRegistry& registry) {
    registry.Add<Waving>();
    registry.Add<FingerWaving>();
    registry.Add<SlowWaving>();
    registry.Add<HandWaving>();
    registry.Add<HandTilting>();
    registry.Add<Animations>();
    registry.Add<babyAnimation>();
    registry.Add<ZoomInOut>();
    registry.Add<Walk>();
    registry.Add<WalkAnimation>();
    registry.Add<audioObjectScript>();
    registry.Add<ObjectClickEffects>();
    registry.Add<FadingObject>();
    registry.Add<Fading>();
    registry.Add<AutoDestroyParticles>();
    registry.Add<PokeScript>();
    registry.Add<TouchReach>();
    registry.Add<MusicFadeOut>();
}

}  // namespace ff
