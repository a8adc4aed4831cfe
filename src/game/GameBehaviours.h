// Registers every behaviour type of the game under the name scene files use.
#pragma once

#include "platform/scene/BehaviourRegistry.h"

namespace ff {

void RegisterGameBehaviours(BehaviourRegistry& registry);

}  // namespace ff
