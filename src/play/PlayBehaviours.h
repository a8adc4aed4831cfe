// Registers the behaviours of the matching play scenes under the type names
// scene files use.
#pragma once

#include "platform/scene/BehaviourRegistry.h"

namespace ff {

void RegisterPlayBehaviours(BehaviourRegistry& registry);

}  // namespace ff
