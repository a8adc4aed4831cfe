// Baking the rhyme scenes' songs: the band on each sheet's beat grid, the lines sung over it
// in a small room, the band ducked while the voice sings; and the band alone, under which a
// parent's recorded lines are sung. Beside each song go its sung lines, when each word of them
// starts and how long it is held, for the scene to light the words. On request each song's dry
// voice and its notes are written beside it, so the singing can be checked against the tune.
// The tunes and the cues go beside the lyrics too: the game sings a parent's recorded lines by
// them.
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "BakeTask.h"
#include "Music.h"
#include "Reverb.h"
#include "Singer.h"
#include "SongBed.h"
#include "SongPlan.h"
#include "SongSheet.h"
#include "Synth.h"
#include "TuneSheet.h"
#include "Voice.h"
#include "platform/core/UsableCpus.h"

namespace ff::baker {

namespace {

// The voices against the band: a little below the spoken song's, so the band carries the
// instrumental bars between the lines.
constexpr float kVoiceLevel = 0.65f;

struct SungLines {
    Sound dry;
    nlohmann::json notes = nlohmann::json::array();
    nlohmann::json lyrics = nlohmann::json::array();  // the lines sung note by note
};

// A sung line as the scene reads it: its cue, its text and each word's start and length in
// seconds from the song's start, in the order of the text's words.
nlohmann::json LyricLine(const Phrase& phrase) {
    nlohmann::json words = nlohmann::json::array();
    for (const SungNote& n : phrase.tune.sung)
        words.push_back({{"word", n.word},
                         {"start", phrase.start + n.beat * phrase.beatSeconds},
                         {"seconds", n.beats * phrase.beatSeconds}});
    return {{"at", phrase.start}, {"text", phrase.text}, {"words", std::move(words)}};
}

// The sung lines of the song. A line without a tune, or that cannot be sung word by word, is
// spoken instead, so the scene still hears its cue.
SungLines Sing(const std::vector<Phrase>& phrases, double seconds) {
    Singer singer;
    for (const Phrase& phrase : phrases) singer.Learn(phrase.tune.sung, phrase.beatSeconds);
    // Rubber Band and the pitch tracker run in this process, so words are sung side by side
    // on as many threads as the process may use.
    singer.Rehearse(static_cast<unsigned>(UsableCpus()));
    SungLines lines;
    for (const Phrase& phrase : phrases) {
        if (LyricWords(phrase.text).empty()) continue;
        Sound line = phrase.tune.sung.empty()
                         ? Sound{}
                         : singer.SingPhrase(phrase.tune.sung, phrase.beatSeconds);
        // A spoken line keeps no beat of its words: it is not lit word by word.
        if (line.samples.empty())
            line = Speak(phrase.text).value_or(Sound{});
        else
            lines.lyrics.push_back(LyricLine(phrase));
        MixInto(lines.dry, line, phrase.start, 1.0);
        for (const SungNote& n : phrase.tune.sung)
            lines.notes.push_back({{"start", phrase.start + n.beat * phrase.beatSeconds},
                                   {"seconds", n.beats * phrase.beatSeconds},
                                   {"midi", n.midi},
                                   {"word", n.word}});
    }
    Extend(lines.dry, seconds);
    return lines;
}

Sound InRoom(const Sound& dry) {
    Sound voices = InSingersRoom(dry);
    for (float& v : voices.samples) v *= kVoiceLevel;
    return voices;
}

void WriteStems(const std::filesystem::path& stems, const std::string& scene,
                const SungLines& lines) {
    std::filesystem::create_directories(stems);
    WriteWav(stems / ("voice_" + scene + ".wav"), lines.dry);
    std::ofstream(stems / ("notes_" + scene + ".json")) << lines.notes.dump(1) << "\n";
}

void BakeSong(AssetLog& log, const SongSheet& sheet, const Tunes& tunes,
              const std::filesystem::path& stems) {
    std::vector<Phrase> phrases = PlanSong(sheet, tunes);
    Sound band = PlayBand(phrases, sheet.seconds, BandStyleFor(sheet.scene));
    std::vector<TimedClip> clips;
    Sound voices;
    if (VoiceAvailable()) {
        SungLines lines = Sing(phrases, sheet.seconds);
        if (!stems.empty()) WriteStems(stems, sheet.scene, lines);
        voices = InRoom(lines.dry);
        clips.push_back({0, &voices});
        log.SaveLyrics({{"lines", lines.lyrics}}, "song_" + sheet.scene);
    }
    log.SaveSound(MixSong(band, clips, sheet.seconds), "music/song_" + sheet.scene);
    log.SaveSound(MixSong(band, {}, sheet.seconds), "music/band_" + sheet.scene);
}

// The tune sheet the game sings a parent's recorded lines by (lyrics/tunes.json): each tune
// line's words and notes, the verses' lifts, and the cues of each song as it was baked; null
// when the file has no tunes.
nlohmann::json GameTuneSheet(const std::filesystem::path& songSheets,
                             const std::vector<SongSheet>& sheets) {
    std::ifstream in(songSheets);
    const nlohmann::json whole = nlohmann::json::parse(in, nullptr, false);
    if (!whole.is_object() || !whole.contains(kTunesKey)) return nullptr;
    const nlohmann::json& tunes = whole.at(kTunesKey);
    if (!tunes.is_object()) return nullptr;
    nlohmann::json lines = nlohmann::json::array();
    for (const nlohmann::json& line : tunes.value("lines", nlohmann::json::array()))
        if (line.is_object())
            lines.push_back({{"words", line.value("words", "")},
                             {"notes", line.value("notes", nlohmann::json::array())}});
    nlohmann::json sheet = {{kTunesKey,
                             {{"lines", std::move(lines)},
                              {"higher", tunes.value("higher", nlohmann::json::object())}}}};
    for (const SongSheet& song : sheets) {
        nlohmann::json cues = nlohmann::json::array();
        for (const SongCue& cue : song.cues) cues.push_back({cue.time, cue.text});
        sheet[song.scene] = {{"length", song.seconds}, {"cues", std::move(cues)}};
    }
    return sheet;
}

}  // namespace

TaskList SongTasks(const std::filesystem::path& songSheets, const std::filesystem::path& stems) {
    TaskList t;
    if (songSheets.empty()) {
        std::cout << "ff_baker: no song sheets given (--songs FILE): the rhyme scenes' songs "
                     "are not baked\n";
        return t;
    }
    if (!VoiceAvailable())
        std::cout << "ff_baker: festival or its voice is not installed: the rhyme scenes' songs "
                     "have no voices\n";
    std::vector<SongSheet> sheets = ReadSongSheets(songSheets, std::cout);
    const Tunes tunes = sheets.empty() ? Tunes{} : ReadTunes(songSheets, std::cout);
    if (nlohmann::json forGame = sheets.empty() ? nullptr : GameTuneSheet(songSheets, sheets);
        !forGame.is_null())
        t.push_back({"lyrics/tunes", [forGame = std::move(forGame)](AssetLog& log) {
                         log.SaveLyrics(forGame, "tunes");
                     }});
    for (SongSheet& sheet : sheets) {
        std::string name = "music/song_" + sheet.scene;
        t.push_back({name, [sheet = std::move(sheet), tunes, stems](AssetLog& log) {
                         BakeSong(log, sheet, tunes, stems);
                     }});
    }
    return t;
}

}  // namespace ff::baker
