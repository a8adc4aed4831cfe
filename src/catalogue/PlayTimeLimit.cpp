#include "catalogue/PlayTimeLimit.h"

#include <algorithm>

#include "catalogue/GameState.h"
#include "platform/scene/Runtime.h"

namespace ff {

bool PlayTimeLimit::IsChoice(std::int32_t minutes) {
    return std::find(kChoices.begin(), kChoices.end(), minutes) != kChoices.end();
}

bool PlayTimeLimit::TimeIsUp(const GameState& state, double now) {
    if (state.playMinutes == kNoLimit) return false;
    return now - state.playStart >= 60.0 * state.playMinutes;
}

void PlayTimeLimit::Restart(GameState& state, double now) {
    state.playStart = now;
}

void PlayTimeLimit::Watch(Runtime& runtime, const GameState& state) {
    runtime.SetLoadRedirect([&runtime, &state](const std::string& requested) {
        if (requested == goodnightScene || !TimeIsUp(state, runtime.Time())) return requested;
        // A build without the scene keeps playing rather than stopping on nothing.
        if (!runtime.HasScene(goodnightScene)) return requested;
        runtime.GetLog().Write("Play time is up: \"" + goodnightScene + "\" in place of \"" +
                               requested + "\"");
        return goodnightScene;
    });
}

}  // namespace ff
