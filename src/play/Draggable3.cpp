#include "play/Draggable3.h"

#include "behaviours/BabyAnimation.h"
#include "catalogue/GameState.h"

namespace ff {

void Draggable3::PlayMatchAnimation() {
    const GameState& state = Service<GameState>();
    if (state.currentScene != "scene3") return;
    auto head = Object().FindChild("head");
    auto* jump = head ? head->Get<babyAnimation>() : nullptr;
    if (!jump) return;
    jump->enabled = true;
    // Clearing halt alone would start nothing; the jump has to be started.
    jump->StartAnimation();
    jump->StopAfterTime(2.0f);
}

}  // namespace ff
