/*
 * Adds the menu's behaviour classes to the registry, each under a text name. Scene data asks for a
 * behaviour by such a name, as the fallback menu does with MenuButtons, so renaming one here means
 * changing the scenes that use it.
 */
#include "menu/MenuBehaviours.h"

#include "menu/CameraResize.h"
#include "menu/Goodnight.h"
#include "menu/HoldRing.h"
#include "menu/MenuButtons.h"
#include "menu/MenuFamily.h"
#include "menu/ParentsGate.h"
#include "menu/QuitDialogue.h"
#include "menu/ViewFit.h"

namespace ff {

void RegisterMenuBehaviours(BehaviourRegistry& registry) {
    registry.Add<MenuButtons>("MenuButtons");
    registry.Add<QuitDialogue>("QuitDialogue");
    registry.Add<BackgroundResize>("BackgroundResize");
    registry.Add<CameraResize>("CameraResize");
    registry.Add<MenuFamily>("MenuFamily");
    registry.Add<MenuMember>("MenuMember");
    registry.Add<ViewFit>("ViewFit");
    registry.Add<ParentsGate>("ParentsGate");
    registry.Add<HoldRing>("HoldRing");
    registry.Add<Goodnight>("Goodnight");
}

}  // namespace ff
