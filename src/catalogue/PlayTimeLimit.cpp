#include "catalogue/PlayTimeLimit.h"

#include <algorithm>

#include "catalogue/DataFeed.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/Scheduler.h"

namespace ff {

bool PlayTimeLimit::IsChoice(std::int32_t minutes) {
    return std::find(kChoices.begin(), kChoices.end(), minutes) != kChoices.end();
}

bool PlayTimeLimit::TimeIsUp(double now) {
    if (DataFeed::playMinutes == kNoLimit) return false;
    return now - DataFeed::playStart >= 60.0 * DataFeed::playMinutes;
}

void PlayTimeLimit::Restart(double now) {
    DataFeed::playStart = now;
}

void PlayTimeLimit::Watch(SceneLoading& scenes, const Scheduler& clock, Log& log) {
    scenes.SetRedirect([&scenes, &clock, &log](const std::string& requested) {
        if (requested == goodnightScene || !TimeIsUp(clock.Time())) return requested;
        // A build without the scene keeps playing rather than stopping on nothing.
        if (!scenes.HasScene(goodnightScene)) return requested;
        log.Write("Play time is up: \"" + goodnightScene + "\" in place of \"" + requested + "\"");
        return goodnightScene;
    });
}

}  // namespace ff
