#include "catalogue/PlayTimeLimit.h"

#include <algorithm>

#include "catalogue/GameState.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/Scheduler.h"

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

void PlayTimeLimit::Watch(SceneLoading& scenes, const Scheduler& clock, Log& log,
                          const GameState& state) {
    scenes.SetRedirect([&scenes, &clock, &log, &state](const std::string& requested) {
        if (requested == goodnightScene || !TimeIsUp(state, clock.Time())) return requested;
        // A build without the scene keeps playing rather than stopping on nothing.
        if (!scenes.HasScene(goodnightScene)) return requested;
        log.Write("Play time is up: \"" + goodnightScene + "\" in place of \"" + requested + "\"");
        return goodnightScene;
    });
}

}  // namespace ff
