/*
 * Checks every frame whether play time is up and then loads the goodnight scene once, holding off
 * while a panel in waitFor is showing.
 */
#include "menu/Bedtime.h"

#include "catalogue/GameState.h"
#include "catalogue/PlayTimeLimit.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneLoading.h"

namespace ff {

void Bedtime::Fields(FieldBinder& binder) {
    binder.Bind("waitFor", waitFor, FieldBinder::Use::Optional);
}

void Bedtime::Update() {
    if (asked || !PlayTimeLimit::TimeIsUp(Service<GameState>(), Time()) || ParentBusy()) return;
    if (!Scenes().HasScene(PlayTimeLimit::goodnightScene)) return;
    // Set before loading, so later frames don't ask again; while the scene is missing it stays
    // false.
    asked = true;
    GetLog().Write("Play time is up: \"" + PlayTimeLimit::goodnightScene + "\" from the menu");
    Scenes().Load(PlayTimeLimit::goodnightScene);
}

bool Bedtime::ParentBusy() const {
    for (const auto& panel : waitFor)
        if (panel && panel->ActiveInHierarchy()) return true;
    return false;
}

}  // namespace ff
