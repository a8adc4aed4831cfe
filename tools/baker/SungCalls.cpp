// Baking the play scenes' calls for a member: "Daddy finger, daddy finger, where are you?" (the
// one-by-one matching scene) and "Daddy, where are you?" (the egg-break scene), sung by the
// rhyme's singer on the rhyme's tunes, in its key, tempo and room, since the child has just heard
// them sung in the rhyme. A call no tune fits, or that cannot be sung, is spoken instead.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BakeTask.h"
#include "Reverb.h"
#include "Singer.h"
#include "SongPlan.h"
#include "Synth.h"
#include "Tune.h"
#include "TuneSheet.h"
#include "Voice.h"
#include "platform/core/UsableCpus.h"

namespace ff::baker {

namespace {

struct Call {
    std::string clip;  // e.g. "line_dad": baked as voice/line_dad
    std::string text;
};

// Each member's two calls: the rhyme's line, and the short call of its name.
std::vector<Call> Calls() {
    const char* const members[] = {"dad", "mom", "bro", "sis", "baby"};
    const char* const called[] = {"Daddy", "Mommy", "Brother", "Sister", "Baby"};
    std::vector<Call> calls;
    for (size_t i = 0; i < std::size(members); ++i) {
        const std::string name = called[i];
        std::string lower = name;
        lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        calls.push_back({std::string("line_") + members[i],
                         name + " finger, " + lower + " finger, where are you?"});
        calls.push_back({std::string("where_") + members[i], name + ", where are you?"});
    }
    return calls;
}

// The notes of a call, as the rhyme sings its line: on the line's tune, as high as its verse.
std::vector<SungNote> NotesOf(const Call& call, const Tunes& tunes) {
    if (tunes.Empty()) return {};
    constexpr int kBeats = 8;  // the rhyme's phrase; a line with a tune of its own keeps it
    return TuneFor(call.text, kBeats, tunes, LiftOf(call.text, tunes)).sung;
}

// The room's tail is cut where it has faded under the voice's noise (50 dB under its peak),
// with a short fade, so a call does not keep its scene's voice busy with silence.
void TrimTail(Sound& s) {
    constexpr float kQuiet = 0.003f;
    constexpr double kFadeSeconds = 0.05;
    float peak = 0;
    for (float v : s.samples) peak = std::max(peak, std::fabs(v));
    auto loud = [&](float v) { return std::fabs(v) > kQuiet * peak; };
    const auto last = std::find_if(s.samples.rbegin(), s.samples.rend(), loud);
    const size_t fade = static_cast<size_t>(kFadeSeconds * s.rate);
    const size_t keep =
        std::min(s.samples.size(), static_cast<size_t>(s.samples.rend() - last) + fade);
    s.samples.resize(keep);
    for (size_t i = 0; i < std::min(fade, keep); ++i)
        s.samples[keep - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void WriteStem(const std::filesystem::path& stems, const Call& call, const Sound& dry,
               const std::vector<SungNote>& notes) {
    std::filesystem::create_directories(stems);
    WriteWav(stems / ("voice_" + call.clip + ".wav"), dry);
    nlohmann::json written = nlohmann::json::array();
    for (const SungNote& n : notes)
        written.push_back({{"start", n.beat * kBeatSeconds},
                           {"seconds", n.beats * kBeatSeconds},
                           {"midi", n.midi},
                           {"word", n.word}});
    std::ofstream(stems / ("notes_" + call.clip + ".json")) << written.dump(1) << "\n";
}

void BakeCalls(AssetLog& log, const std::filesystem::path& songSheets,
               const std::filesystem::path& stems) {
    if (!VoiceAvailable()) return;  // the voice clips' task has said so
    // SongTasks has explained a damaged sheet already; here it is only told what it means.
    std::ostringstream ignored;
    const Tunes tunes = songSheets.empty() ? Tunes{} : ReadTunes(songSheets, ignored);
    if (tunes.Empty())
        std::cout << "ff_baker: no tunes to sing the play scenes' calls to: they are spoken\n";
    const std::vector<Call> calls = Calls();
    std::vector<std::vector<SungNote>> notes;
    Singer singer;
    for (const Call& call : calls) {
        notes.push_back(NotesOf(call, tunes));
        singer.Learn(notes.back(), kBeatSeconds);
    }
    singer.Rehearse(static_cast<unsigned>(UsableCpus()));
    for (size_t i = 0; i < calls.size(); ++i) {
        Sound dry = notes[i].empty() ? Sound{} : singer.SingPhrase(notes[i], kBeatSeconds);
        if (dry.samples.empty()) {
            if (auto said = Speak(calls[i].text)) log.SaveSound(*said, "voice/" + calls[i].clip);
            continue;
        }
        if (!stems.empty()) WriteStem(stems, calls[i], dry, notes[i]);
        Sound sung = InSingersRoom(dry);
        TrimTail(sung);
        log.SaveSound(sung, "voice/" + calls[i].clip);
    }
}

}  // namespace

TaskList CallTasks(const std::filesystem::path& songSheets, const std::filesystem::path& stems) {
    TaskList t;
    t.push_back(
        {"voice/calls", [songSheets, stems](AssetLog& log) { BakeCalls(log, songSheets, stems); }});
    return t;
}

}  // namespace ff::baker
