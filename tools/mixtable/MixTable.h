// The loudness of each scene's mix as a child hears it: every clip a scene plays, measured with
// libebur128, at the volume the scene plays it and the mix's own gain, set beside the music
// playing under it. The mix's targets are checked here too, for the test and the command.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/MixLevels.h"

namespace ff {

// Integrated loudness of a clip alone (LUFS); a clip shorter than one 400 ms gating block
// counts as followed by silence up to the block's length.
double ClipLoudness(const AudioClip& clip);

struct HeardSound {
    std::string clip;
    SoundKind kind = SoundKind::Effect;
    double clipLoudness = 0;  // LUFS, the file alone
    double volume = 0;        // as played: the scene's volume and the mix's gains
    double heard = 0;         // LUFS
    std::string under;        // the music playing when it started ("" for none)
    double overMusic = 0;     // LU above that music as heard with it (dipped under a voice)
};

struct SceneMix {
    std::string scene;
    std::vector<HeardSound> sounds;  // each clip at each volume once, in the order first heard
};

struct MixRun {
    std::filesystem::path assets;
    std::string date = "2026-03-14T12:00:00";
    double seconds = 70;  // a rhyme and its praise
    std::uint64_t seed = 4;
};

// Plays the scene headless from start-up, once left to itself and once with a toddler's taps
// all over the screen, and gathers what was heard. Empty sounds when it cannot be played.
SceneMix HearScene(const MixRun& run, const std::string& scene);

// The scenes the game plays, each with its music.
std::vector<std::string> MixScenes();

// What in the scene's mix misses its target, one line each: speech 2 to 4 LU above the music
// under it, effects within 3 LU of it (but in goodnight, whose touches answer softly).
std::vector<std::string> MixFaults(const SceneMix& mix);

// One table per scene, for people.
std::string MixTableText(const std::vector<SceneMix>& mixes);

}  // namespace ff
