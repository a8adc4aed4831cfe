// Registers the behaviours that help and answer a child in the play scenes.
#pragma once

namespace ff {

class BehaviourRegistry;

void RegisterHelpBehaviours(BehaviourRegistry& registry);

}  // namespace ff
