// Baking the parents' pictures and the lullaby.
#include "ParentTasks.h"

#include <cstdio>

#include "Lullaby.h"
#include "ParentPictures.h"

namespace ff::baker {

namespace {

// The task keeps its own copies of the name and the painter, so nothing is drawn until it runs,
// which may be after ParentTasks has returned.
BakeTask Picture(const std::string& name, std::function<Canvas()> paint) {
    return {name, [name, paint](AssetLog& log) { log.SavePicture(paint(), name); }};
}

// Two digits keep the frames in order when sorted by name: 0 gives "parents/ring_00" and 23 gives
// "parents/ring_23".
std::string RingFrameName(int k) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", k);
    return std::string("parents/ring_") + number;
}

}  // namespace

TaskList ParentTasks() {
    TaskList t;
    // Each painter captures k by value, because the loop variable is gone by the time the task
    // runs.
    for (int k = 0; k < kHoldRingFrames; ++k)
        t.push_back(Picture(RingFrameName(k), [k] { return HoldRingFrame(k); }));
    t.push_back(Picture("parents/key", DigitKey));
    t.push_back(Picture("parents/choice_on", [] { return PlayTimeChoice(true); }));
    t.push_back(Picture("parents/choice_off", [] { return PlayTimeChoice(false); }));
    t.push_back(Picture("goodnight/sky", NightSky));
    t.push_back(Picture("goodnight/moon", GoodnightMoon));
    t.push_back(Picture("goodnight/star", GoodnightStar));
    t.push_back(Picture("goodnight/family", SleepingFamily));
    t.push_back(
        {"music/lullaby", [](AssetLog& log) { log.SaveSound(Lullaby(), "music/lullaby"); }});
    return t;
}

}  // namespace ff::baker
