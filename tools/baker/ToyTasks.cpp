// Baking the toy box: the tap-and-pop toys, the peekaboo hiding places, the menu's
// toy-box button and their sounds.
#include "ToyTasks.h"

#include <string>

#include "ToyProps.h"
#include "ToySounds.h"

namespace ff::baker {

namespace {

// Nothing is painted while the list is built: `paint` runs only when the task does. The name and
// the painter are captured by value because the task outlives this call's arguments.
BakeTask Picture(const std::string& name, std::function<Canvas()> paint) {
    return {name, [name, paint](AssetLog& log) { log.SavePicture(paint(), name); }};
}

// Works as Picture does, with the sound made only when its task runs.
BakeTask Noise(const std::string& name, std::function<Sound()> make) {
    return {name, [name, make](AssetLog& log) { log.SaveSound(make(), name); }};
}

std::string Numbered(const std::string& stem, int n) {
    return stem + std::to_string(n);
}

}  // namespace

// The loops' lambdas copy `i`, since they run after the loop has ended; a reference would be left
// dangling.
TaskList ToyTasks() {
    TaskList t;
    for (int i = 1; i <= kToyBalloons; ++i)
        t.push_back(Picture(Numbered("toys/balloon_", i), [i] { return ToyBalloon(i); }));
    for (int i = 1; i <= kToyRockets; ++i)
        t.push_back(Picture(Numbered("toys/rocket_", i), [i] { return ToyRocket(i); }));
    for (int i = 1; i <= kToyFlames; ++i)
        t.push_back(Picture(Numbered("toys/flame_", i), [i] { return ToyFlame(i); }));
    // The falling pictures are named by their number: a splash is found by it.
    for (int i = 1; i <= kToyFruit; ++i) {
        // The fruit and its splash share `i`, so "toys/fruit/3" goes with "toys/splash/3";
        // changing one numbering means changing the other.
        t.push_back(Picture(Numbered("toys/fruit/", i), [i] { return ToyFruit(i); }));
        t.push_back(Picture(Numbered("toys/splash/", i), [i] { return ToyFruitSplash(i); }));
    }
    for (int i = 1; i <= kToyEggs; ++i)
        t.push_back(Picture(Numbered("toys/egg_", i), [i] { return ToyEgg(i); }));
    t.push_back(Picture("toys/shell_bit", ToyShellBit));
    t.push_back(Picture("toys/bush", ToyBush));
    t.push_back(Picture("toys/box", ToyBox));
    t.push_back(Picture("menu/toy_button", ToyBoxButton));
    // The sound functions clamp their variant to 1 to 3, so a higher count here would only repeat
    // variant 3 under new names.
    for (int i = 1; i <= 3; ++i) {
        t.push_back(Noise(Numbered("toys/balloon_pop_", i), [i] { return BalloonPop(i); }));
        t.push_back(Noise(Numbered("toys/fruit_splash_", i), [i] { return FruitSplash(i); }));
        t.push_back(Noise(Numbered("toys/giggle_", i), [i] { return ToyGiggle(i); }));
    }
    t.push_back(Noise("toys/rocket_whoosh", RocketWhoosh));
    t.push_back(Noise("toys/egg_hatch", EggHatch));
    return t;
}

}  // namespace ff::baker
