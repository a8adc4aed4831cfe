#include "play/PlayBehaviours.h"

#include "play/Controller2.h"
#include "play/Controller3.h"
#include "play/Draggable.h"
#include "play/Draggable3.h"
#include "play/EggBreakController.h"
#include "play/EggFallGameController.h"
#include "play/TriggerCheer.h"

namespace ff {

void RegisterPlayBehaviours(BehaviourRegistry& registry) {
    registry.Add<Controller2>("Controller2");
    registry.Add<Controller3>("Controller3");
    registry.Add<Draggable>("Draggable");
    registry.Add<Draggable3>("Draggable3");
    registry.Add<EggBreakController>("EggBreakController");
    registry.Add<EggFallGameController>("EggFallGameController");
    registry.Add<TriggerCheer>("TriggerCheer");
}

}  // namespace ff
