#include "behaviours/BehaviourTypes.h"

#include "behaviours/FingerWaving.h"
#include "behaviours/HandTilting.h"
#include "behaviours/HandWaving.h"
#include "behaviours/SlowWaving.h"
#include "behaviours/Waving.h"

namespace ff {

void RegisterMotionBehaviours(BehaviourRegistry& registry) {
    registry.Add<Waving>("Waving");
    registry.Add<FingerWaving>("FingerWaving");
    registry.Add<SlowWaving>("SlowWaving");
    registry.Add<HandWaving>("HandWaving");
    registry.Add<HandTilting>("HandTilting");
}

}  // namespace ff
