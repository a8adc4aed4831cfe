// Baking the rhyme scenes' songs: the band on each sheet's beat grid, the lines sung over it
// in a small room, the band ducked while the voice sings.
#include <iostream>

#include "BakeTask.h"
#include "Music.h"
#include "Reverb.h"
#include "Singer.h"
#include "SongBed.h"
#include "SongPlan.h"
#include "SongSheet.h"
#include "Synth.h"
#include "Voice.h"

namespace ff::baker {

namespace {

// espeak-ng runs as its own process, so words can be sung side by side.
constexpr unsigned kSingingThreads = 6;
// The voices against the band: a little below the spoken song's, so the band carries the
// instrumental bars between the lines.
constexpr float kVoiceLevel = 0.65f;
constexpr double kEchoSeconds = 0.27, kEchoGain = 0.14, kEchoFeedback = 0.3, kRoomWet = 0.35;

// The sung lines of the song. A line that cannot be sung word by word is spoken instead, so
// the scene still hears its cue.
Sound Voices(const std::vector<Phrase>& phrases, double seconds) {
    Singer singer;
    for (const Phrase& phrase : phrases) singer.Learn(phrase.tune.sung, phrase.beatSeconds);
    singer.Rehearse(kSingingThreads);
    Sound voices;
    for (const Phrase& phrase : phrases) {
        if (phrase.tune.sung.empty()) continue;
        Sound line = singer.SingPhrase(phrase.tune.sung, phrase.beatSeconds);
        if (line.samples.empty()) line = Speak(phrase.text).value_or(Sound{});
        MixInto(voices, line, phrase.start, 1.0);
    }
    Extend(voices, seconds);
    AddEcho(voices, kEchoSeconds, kEchoGain, kEchoFeedback);
    AddReverb(voices, kRoomWet);
    for (float& v : voices.samples) v *= kVoiceLevel;
    return voices;
}

void BakeSong(AssetLog& log, const SongSheet& sheet) {
    std::vector<Phrase> phrases = PlanSong(sheet);
    Sound band = PlayBand(phrases, sheet.seconds, BandStyleFor(sheet.scene), sheet.scene);
    std::vector<TimedClip> clips;
    Sound voices;
    if (VoiceAvailable()) {
        voices = Voices(phrases, sheet.seconds);
        clips.push_back({0, &voices});
    }
    log.SaveSound(MixSong(band, clips, sheet.seconds), "music/song_" + sheet.scene);
}

}  // namespace

TaskList SongTasks(const std::filesystem::path& songSheets) {
    TaskList t;
    if (songSheets.empty()) {
        std::cout << "ff_baker: no song sheets given (--songs FILE): the rhyme scenes' songs "
                     "are not baked\n";
        return t;
    }
    if (!VoiceAvailable())
        std::cout << "ff_baker: espeak-ng is not installed: the rhyme scenes' songs have no "
                     "voices\n";
    for (SongSheet& sheet : ReadSongSheets(songSheets, std::cout)) {
        std::string name = "music/song_" + sheet.scene;
        t.push_back({name, [sheet = std::move(sheet)](AssetLog& log) { BakeSong(log, sheet); }});
    }
    return t;
}

}  // namespace ff::baker
