/*
 * Fills the caller's registry with one entry per behaviour, pairing a class with the text name it
 * is looked up by. The compiler does not check these strings against the classes, so renaming a
 * class must either leave its string alone or change the scenes that use it too.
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
#include "behaviours/ObjectClickEffects.h"
#include "behaviours/PokeScript.h"
#include "behaviours/SlowWaving.h"
#include "behaviours/TouchReach.h"
#include "behaviours/Walk.h"
#include "behaviours/WalkAnimation.h"
#include "behaviours/Waving.h"
#include "behaviours/ZoomInOut.h"

namespace ff {

void RegisterMotionBehaviours(BehaviourRegistry& registry) {
    registry.Add<Waving>("Waving");
    registry.Add<FingerWaving>("FingerWaving");
    registry.Add<SlowWaving>("SlowWaving");
    registry.Add<HandWaving>("HandWaving");
    registry.Add<HandTilting>("HandTilting");
    registry.Add<Animations>("Animations");
    // The lower-case initial is part of the name, spelt the same as babyAnimation::TypeName
    // returns it.
    registry.Add<babyAnimation>("babyAnimation");
    registry.Add<ZoomInOut>("ZoomInOut");
    registry.Add<Walk>("Walk");
    registry.Add<WalkAnimation>("WalkAnimation");
    registry.Add<audioObjectScript>("audioObjectScript");
    registry.Add<ObjectClickEffects>("ObjectClickEffects");
    registry.Add<FadingObject>("FadingObject");
    registry.Add<Fading>("Fading");
    registry.Add<AutoDestroyParticles>("AutoDestroyParticles");
    // This class adds nothing of its own, but scenes attach it to objects, so its name still needs
    // an entry.
    registry.Add<PokeScript>("PokeScript");
    registry.Add<TouchReach>("TouchReach");
}

}  // namespace ff
