/*
 * Adds the menu's behaviour types to the registry the caller passes in, one Add for each type.
 */
#include "menu/MenuBehaviours.h"

#include "menu/Bedtime.h"
#include "menu/CameraResize.h"
#include "menu/ChildOptionsPanel.h"
#include "menu/Goodnight.h"
#include "menu/HoldRing.h"
#include "menu/MenuButtons.h"
#include "menu/MenuFamily.h"
#include "menu/ParentsGate.h"
#include "menu/QuitDialogue.h"
#include "menu/SwitchScanChoice.h"
#include "menu/ViewFit.h"
#include "menu/VoiceRecording.h"

namespace ff {

void RegisterMenuBehaviours(BehaviourRegistry& registry) {
    registry.Add<MenuButtons>();
    registry.Add<QuitDialogue>();
    // BackgroundResize is declared in QuitDialogue.h, so it has no include of its own name here.
    registry.Add<BackgroundResize>();
    registry.Add<CameraResize>();
    registry.Add<MenuFamily>();
    // MenuMember comes with MenuFamily.h; MenuFamily's greeting looks for it on the members.
    registry.Add<MenuMember>();
    registry.Add<ViewFit>();
    registry.Add<ParentsGate>();
    registry.Add<HoldRing>();
    registry.Add<Goodnight>();
    registry.Add<Bedtime>();
    registry.Add<VoiceRecording>();
    registry.Add<SwitchScanChoice>();
    registry.Add<ChildOptionsPanel>();
}

}  // namespace ff
