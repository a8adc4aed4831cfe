// Registers the behaviours of the toy box's scenes (tap-and-pop, peekaboo and
// the baby queue) and the remote text probe under the type names scene files use.
#pragma once

#include "platform/scene/BehaviourRegistry.h"

namespace ff {

void RegisterToyBehaviours(BehaviourRegistry& registry);

}  // namespace ff
