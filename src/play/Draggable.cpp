/*
 * Picks what a match plays by the current scene's name, the finger wave in "scene3" and the jump
 * in "scene2", each with its own stop time; without the needed behaviour on the object nothing
 * plays.
 */
#include "play/Draggable.h"

#include "behaviours/Animations.h"
#include "behaviours/FingerWaving.h"
#include "catalogue/GameState.h"

namespace ff {

void Draggable::PlayMatchAnimation() {
    const GameState& state = Service<GameState>();
    if (state.currentScene == "scene3") {
        if (auto* waving = Object().Get<FingerWaving>()) {
            waving->enabled = true;
            waving->halt = false;
            waving->waveFinger = true;
            waving->StopWavingAfter(3.5f);
        }
    } else if (state.currentScene == "scene2") {
        if (auto* animations = Object().Get<Animations>()) {
            animations->StartJumpAnimation();
            animations->StopAfterTime(1.5f);
        }
    }
}

}  // namespace ff
