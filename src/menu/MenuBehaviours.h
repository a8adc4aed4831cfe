// Registers the menu, navigation and screen-fitting behaviours.
#pragma once

#include "platform/scene/BehaviourRegistry.h"

namespace ff {

void RegisterMenuBehaviours(BehaviourRegistry& registry);

}  // namespace ff
