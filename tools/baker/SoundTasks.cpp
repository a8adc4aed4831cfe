// Baking the sound effects; the voices and music are baked by the rhyme's sound tasks.
#include "BakeTask.h"
#include "Music.h"
#include "Synth.h"

namespace ff::baker {

namespace {

Sound Click() {
    Sound s;
    AddSweep(s, 0, 0.08, 900, 260, 0.8);
    AddSweep(s, 0, 0.02, 2400, 1800, 0.15);
    Extend(s, 0.08);
    Normalise(s, 0.8f);
    return s;
}

Sound Tap() {
    Sound s;
    AddSweep(s, 0, 0.07, 1400, 2300, 0.6);
    AddTone(s, 0.0, 0.09, 1760, 0.3, 0.4, 30);
    Extend(s, 0.09);
    Normalise(s, 0.75f);
    return s;
}

}  // namespace

TaskList SoundTasks() {
    TaskList t;
    t.push_back({"click", [](AssetLog& log) { log.SaveSound(Click(), "click"); }});
    t.push_back({"tap", [](AssetLog& log) { log.SaveSound(Tap(), "tap"); }});
    for (BakeTask& task : MusicTasks()) t.push_back(std::move(task));
    return t;
}

}  // namespace ff::baker
