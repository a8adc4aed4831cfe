// Keeps one-switch play as the parents set it, frame by frame: while it is on, each scene
// gets its ring (SwitchScan) and the input routing takes keys and taps for the switch;
// while the parents' check is asked, touches are the parents' own again. Off, it adds
// nothing to any scene.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class Runtime;
struct GameState;

class OneSwitchPlay {
  public:
    // Before each frame: follows the state's step (GameState::switchScanMs).
    void Follow(Runtime& runtime, const GameState& state);

  private:
    ObjectRef scanner;  // in the scene running; gone with it
};

}  // namespace ff
