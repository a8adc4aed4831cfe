// Registers the controllers of the three rhyme scenes under their type names.
#pragma once

#include "platform/scene/BehaviourRegistry.h"

namespace ff {

void RegisterRhymeBehaviours(BehaviourRegistry& registry);

}  // namespace ff
