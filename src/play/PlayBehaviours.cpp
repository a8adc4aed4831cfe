/*
 * Adds the play scenes' behaviour types to the registry it is given, some directly and the toy and
 * help groups through their own functions. It keeps no state of its own.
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
    registry.Add<Controller2>();
    registry.Add<Controller3>();
    registry.Add<Draggable>();
    registry.Add<Draggable3>();
    registry.Add<EggBreakController>();
    registry.Add<EggBreakGameController>();
    registry.Add<EggFallGameController>();
    registry.Add<FingertipTouch>();
    registry.Add<TriggerCheer>();
    registry.Add<eggBreaking>();
    // These two groups list their types elsewhere, so a new toy or help behaviour belongs there.
    RegisterToyBehaviours(registry);
    RegisterHelpBehaviours(registry);
}

}  // namespace ff
