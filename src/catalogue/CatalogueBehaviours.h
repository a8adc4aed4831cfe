// Registers the start-up and settings behaviours.
#pragma once

#include "platform/scene/BehaviourRegistry.h"

namespace ff {

void RegisterCatalogueBehaviours(BehaviourRegistry& registry);

}  // namespace ff
