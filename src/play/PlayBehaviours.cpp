/*
 * Ties type names to the classes created for them. The strings are what scene files refer to, so
 * renaming a class must leave its string alone, or existing scenes stop finding it.
 */
#include "play/PlayBehaviours.h"

#include "play/Controller2.h"
#include "play/Controller3.h"
#include "play/Draggable.h"
#include "play/Draggable3.h"
#include "play/EggBreakController.h"
#include "play/EggBreakGameController.h"
#include "play/EggFallGameController.h"
#include "play/FingertipTouch.h"
#include "play/HelpBehaviours.h"
#include "play/ToyBehaviours.h"
#include "play/TriggerCheer.h"
#include "play/eggBreaking.h"

namespace ff {

void RegisterPlayBehaviours(BehaviourRegistry& registry) {
    registry.Add<Controller2>("Controller2");
    registry.Add<Controller3>("Controller3");
    registry.Add<Draggable>("Draggable");
    registry.Add<Draggable3>("Draggable3");
    registry.Add<EggBreakController>("EggBreakController");
    registry.Add<EggBreakGameController>("EggBreakGameController");
    registry.Add<EggFallGameController>("EggFallGameController");
    registry.Add<FingertipTouch>("FingertipTouch");
    registry.Add<TriggerCheer>("TriggerCheer");
    registry.Add<eggBreaking>("eggBreaking");
    // These add their own groups to the same registry, so a caller needs one call for the toys and
    // the help too.
    RegisterToyBehaviours(registry);
    RegisterHelpBehaviours(registry);
}

}  // namespace ff
