/*
 * Ties each behaviour class to a text key in the caller's registry, with every key spelled exactly
 * like the class it stands for.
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
    registry.Add<MatchHelp>("MatchHelp");
    registry.Add<MemberTouch>("MemberTouch");
    registry.Add<TouchSparkle>("TouchSparkle");
    registry.Add<Bubble>("Bubble");
    registry.Add<BubblePlay>("BubblePlay");
}

}  // namespace ff
