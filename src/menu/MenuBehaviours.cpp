#include "menu/MenuBehaviours.h"

#include "menu/CameraResize.h"
#include "menu/MenuButtons.h"
#include "menu/MenuFamily.h"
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
}

}  // namespace ff
