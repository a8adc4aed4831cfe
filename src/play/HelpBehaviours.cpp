/*
 * Adds five behaviour types to the registry it is handed, one Add for each, which is why their
 * full headers are included here.
 */
#include "play/HelpBehaviours.h"

#include "behaviours/TouchSparkle.h"
#include "platform/scene/BehaviourRegistry.h"
#include "play/Bubble.h"
#include "play/BubblePlay.h"
#include "play/MatchHelp.h"
#include "play/MemberTouch.h"

namespace ff {

void RegisterHelpBehaviours(BehaviourRegistry& registry) {
    registry.Add<MatchHelp>();
    registry.Add<MemberTouch>();
    registry.Add<TouchSparkle>();
    registry.Add<Bubble>();
    registry.Add<BubblePlay>();
}

}  // namespace ff
