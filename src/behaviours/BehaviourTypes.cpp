#include "behaviours/BehaviourTypes.h"

#include "behaviours/Animations.h"
#include "behaviours/BabyAnimation.h"
#include "behaviours/FingerWaving.h"
#include "behaviours/HandTilting.h"
#include "behaviours/HandWaving.h"
#include "behaviours/SlowWaving.h"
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
    registry.Add<babyAnimation>("babyAnimation");
    registry.Add<ZoomInOut>("ZoomInOut");
    registry.Add<Walk>("Walk");
    registry.Add<WalkAnimation>("WalkAnimation");
}

}  // namespace ff
