// Registers the gesture, motion and small-effect behaviours under the type names
// scene files use.
#pragma once

#include "platform/scene/BehaviourRegistry.h"

namespace ff {

void RegisterMotionBehaviours(BehaviourRegistry& registry);

}  // namespace ff
