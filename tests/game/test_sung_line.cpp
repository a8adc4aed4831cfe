// A parent's recorded line sung on the rhyme's notes: a line festival says (the baker's voice)
// comes out on its notes, each note's median pitch within 15 cents of the melody as aubio's
// tracker hears it (not the fitting's own), each note starting on its time within two frames;
// a recording without a voice, or too short, is refused in so many words; the tune sheet
// gives each line the notes and tempo the baked song sings it at; and a recorded answer is
// sung in the rhymes at the pitch of each verse.
#include <gtest/gtest.h>

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunQuietly.h"
#include "ScratchDir.h"
#include "SungVoice.h"
#include "TestGame.h"
#include "catalogue/RecordedVoices.h"
#include "catalogue/VoiceLines.h"
#include "voice/LineNotes.h"
#include "voice/SungLine.h"

namespace ff {
namespace {

constexpr double kCents = 15;
constexpr double kFrame = 1.0 / 60;
// Readings further than this from the note are the tracker's slips on consonants and breath.
constexpr double kVoiceRange = 12;  // semitones
// The joins' cross-fades and the tracker's window blur a note's edges: its pitch is read
// inside them.
constexpr double kEdge = 0.04;
constexpr int kHop = 128, kWindow = 1024;

nlohmann::json Songs() {
    std::ifstream in(std::string(FF_SOURCE_ASSETS) + "/songs.json");
    return nlohmann::json::parse(in);
}

struct Clip {
    std::vector<float> samples;
    int rate = 0;
};

// A 16-bit mono WAV of the samples.
void WriteWav(const std::string& path, const Clip& clip) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
    u32(static_cast<uint32_t>(clip.rate)), u32(static_cast<uint32_t>(clip.rate * 2)), u16(2);
    u16(16), out.write("data", 4), u32(bytes);
    for (float v : clip.samples) {
        const auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        out.write(reinterpret_cast<const char*>(&s), 2);
    }
}

// The samples of a WAV as sox reads them; empty when sox cannot run.
Clip ReadWav(const std::string& wav, const test::ScratchDir& scratch) {
    Clip clip;
    const std::string raw = scratch.File("read.f32"), rate = scratch.File("rate.txt");
    if (test::RunWithOutput({"soxi", "-r", wav}, rate) != 0 ||
        test::RunQuietly("sox", {wav, "-t", "f32", "-c", "1", raw}) != 0)
        return clip;
    std::ifstream(rate) >> clip.rate;
    std::ifstream in(raw, std::ios::binary);
    for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) clip.samples.push_back(v);
    return clip;
}

// The line said by festival with the baker's voice, as a parent would say it into the
// microphone.
Clip Said(const std::string& words, const test::ScratchDir& scratch) {
    const std::string text = scratch.File("line.txt"), wav = scratch.File("said.wav");
    std::ofstream(text) << words << "\n";
    if (test::RunQuietly("text2wave",
                         {"-eval", "(voice_cmu_us_slt_arctic_hts)", text, "-o", wav}) != 0)
        return {};
    return ReadWav(wav, scratch);
}

// aubio's voiced frames of a sung line, at the line's rate and on a finer hop than the stems'.
std::vector<test::PitchFrame> TrackWithAubio(const Clip& clip, const test::ScratchDir& scratch) {
    const std::string wav = scratch.File("sung.wav"), text = scratch.File("pitch.txt");
    WriteWav(wav, clip);
    return test::TrackWithAubio(wav, clip.samples, text, {clip.rate, kHop, kWindow});
}

double Median(std::vector<double> values) {
    if (values.empty()) return NAN;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The note's pitch: the median of the frames inside it, near it.
double MedianMidi(const std::vector<test::PitchFrame>& frames, const LineNote& note) {
    std::vector<double> midi;
    for (const test::PitchFrame& f : frames)
        if (f.time >= note.start + kEdge && f.time < note.start + note.length - kEdge &&
            std::fabs(f.midi - note.midi) <= kVoiceRange)
            midi.push_back(f.midi);
    return Median(midi);
}

// Where this note's pitch is first heard after the note before: the first of five frames in a
// row nearer this note than that one, near its start. A consonant or a breath between the
// notes has no pitch and ends the note before early; it does not move this one's start.
double Onset(const std::vector<test::PitchFrame>& frames, const LineNote& before,
             const LineNote& note) {
    constexpr size_t kInARow = 5;
    std::vector<test::PitchFrame> near;
    for (const test::PitchFrame& f : frames)
        if (f.time > note.start - 0.1 && f.time < note.start + 0.15 &&
            std::fabs(f.midi - note.midi) <= kVoiceRange)
            near.push_back(f);
    auto nearer = [&](const test::PitchFrame& f) {
        return std::fabs(f.midi - note.midi) < std::fabs(f.midi - before.midi);
    };
    for (size_t i = 0; i + kInARow <= near.size(); ++i)
        if (std::all_of(near.begin() + static_cast<long>(i),
                        near.begin() + static_cast<long>(i + kInARow), nearer))
            return near[i].time;
    return NAN;
}

double Loudness(const Clip& clip) {
    struct Deleter {
        void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
    };
    std::unique_ptr<ebur128_state, Deleter> state(
        ebur128_init(1, static_cast<unsigned long>(clip.rate), EBUR128_MODE_I));
    ebur128_add_frames_float(state.get(), clip.samples.data(), clip.samples.size());
    double lufs = 0;
    ebur128_loudness_global(state.get(), &lufs);
    return lufs;
}

struct LineCase {
    const char* words;
    const char* member;
    const char* sheet;
};

class SpokenLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SpokenLine, IsSungOnItsNotesInTuneAndOnTime) {
    const LineCase& line = GetParam();
    const LineNotesResult notes = NotesOfLine(Songs(), line.words, line.member, line.sheet);
    ASSERT_TRUE(notes.error.empty()) << notes.error;
    const test::ScratchDir scratch;
    const Clip said = Said(line.words, scratch);
    ASSERT_FALSE(said.samples.empty()) << "festival or sox did not run";
    const SungLineResult sung = SingOnNotes(said.samples, said.rate, notes.notes);
    const std::vector<LineNote>& heardNotes = notes.notes;
    ASSERT_TRUE(sung.error.empty()) << sung.error;
    ASSERT_EQ(sung.rate, said.rate);
    const LineNote& last = notes.notes.back();
    EXPECT_NEAR(static_cast<double>(sung.samples.size()) / sung.rate, last.start + last.length,
                1e-3);
    const Clip clip{sung.samples, sung.rate};
    EXPECT_NEAR(Loudness(clip), -18, 1.0) << "as loud as the baked voices";

    const std::vector<test::PitchFrame> frames = TrackWithAubio(clip, scratch);
    ASSERT_FALSE(frames.empty()) << "aubiopitch did not run";
    for (size_t i = 0; i < heardNotes.size(); ++i) {
        const LineNote& n = heardNotes[i];
        const double midi = MedianMidi(frames, n);
        EXPECT_NEAR(midi, n.midi, kCents / 100)
            << line.words << ": note " << i << " at " << n.start << " s";
        std::cout << "note " << i << ": " << std::lround((midi - n.midi) * 100) << " cents";
        if (i > 0 && std::fabs(n.midi - heardNotes[i - 1].midi) >= 1) {
            const double change = Onset(frames, heardNotes[i - 1], n);
            EXPECT_NEAR(change, n.start, 2 * kFrame) << line.words << ": note " << i;
            std::cout << ", starts " << std::lround((change - n.start) * 1000) << " ms off";
        }
        std::cout << "\n";
    }
    // Silence until the first note, then the voice at once.
    const auto first = static_cast<size_t>(std::lround(notes.notes.front().start * sung.rate));
    for (size_t i = 0; i < first && i < sung.samples.size(); ++i)
        ASSERT_EQ(sung.samples[i], 0.0f) << "sample " << i << " before the first note";
    const auto heard = std::find_if(sung.samples.begin(), sung.samples.end(),
                                    [](float v) { return std::fabs(v) > 0.01f; });
    ASSERT_NE(heard, sung.samples.end());
    EXPECT_NEAR(static_cast<double>(heard - sung.samples.begin()) / sung.rate,
                notes.notes.front().start, 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SpokenLine,
    ::testing::Values(LineCase{"Daddy finger, daddy finger, where are you?", "daddy", "rhyme"},
                      LineCase{"Here I am, here I am, how do you do?", "baby", "rhymeFunkey"},
                      LineCase{"Sister finger, sister finger, where are you?", "sister",
                               "rhymeEggBreak"}));

// A recording `seconds` long: noise at a level, or silence, or the start of a word festival
// says.
struct BadCase {
    const char* name;
    double seconds;
    float noise;      // its level
    const char* say;  // a word said before it, cut to `keep` seconds; empty: none
    double keep;
    const char* why;  // what the error says
};

class BadRecording : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadRecording, IsRefusedInSoManyWords) {
    const BadCase& c = GetParam();
    const int rate = 44100;
    std::vector<float> recorded(static_cast<size_t>(c.seconds * rate), 0.0f);
    std::mt19937 random(7);
    std::normal_distribution<float> hiss(0.0f, c.noise);
    if (c.noise > 0)
        for (float& v : recorded) v = hiss(random);
    const test::ScratchDir scratch;
    if (*c.say) {
        const Clip said = Said(c.say, scratch);
        ASSERT_FALSE(said.samples.empty()) << "festival or sox did not run";
        // From where the voice starts.
        const auto onset = std::find_if(said.samples.begin(), said.samples.end(),
                                        [](float v) { return std::fabs(v) > 0.01f; });
        const auto keep =
            std::min(said.samples.end() - onset, static_cast<std::ptrdiff_t>(c.keep * said.rate));
        recorded.assign(onset, onset + keep);
        recorded.resize(std::max(recorded.size(), static_cast<size_t>(c.seconds * said.rate)));
        const SungLineResult sung = SingOnNotes(
            recorded, said.rate,
            NotesOfLine(Songs(), "Daddy finger, daddy finger, where are you?", "daddy").notes);
        EXPECT_TRUE(sung.samples.empty());
        EXPECT_NE(sung.error.find(c.why), std::string::npos) << sung.error;
        return;
    }
    const SungLineResult sung = SingOnNotes(
        recorded, rate,
        NotesOfLine(Songs(), "Daddy finger, daddy finger, where are you?", "daddy").notes);
    EXPECT_TRUE(sung.samples.empty());
    EXPECT_NE(sung.error.find(c.why), std::string::npos) << sung.error;
}

INSTANTIATE_TEST_SUITE_P(Recordings, BadRecording,
                         ::testing::Values(BadCase{"silence", 3, 0, "", 0, "silent"},
                                           BadCase{"hiss", 3, 0.2f, "", 0, "no voice"},
                                           BadCase{"faint_hiss", 3, 0.001f, "", 0, "no voice"},
                                           BadCase{"a_blink", 0.1, 0.1f, "", 0, "too short"},
                                           BadCase{"a_cut_word", 2, 0, "daddy", 0.2, "too short"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SungLine, NotesThatCannotBeSungAreRefused) {
    const std::vector<float> recorded(44100, 0.1f);
    for (const std::vector<LineNote>& notes :
         {std::vector<LineNote>{}, std::vector<LineNote>{{0, -1, 60}},
          std::vector<LineNote>{{1, 1, 60}, {0, 1, 60}}, std::vector<LineNote>{{0, 1, NAN}}}) {
        const SungLineResult sung = SingOnNotes(recorded, 44100, notes);
        EXPECT_TRUE(sung.samples.empty());
        EXPECT_FALSE(sung.error.empty());
    }
    EXPECT_NE(SingOnNotes(recorded, 100, {{0, 1, 60}}).error.find("rate"), std::string::npos);
}

// The calls and answers as the baked song sings them: the tune's notes at the phrase's tempo,
// the children's verses higher.
TEST(LineNotes, FollowTheTuneSheetsNotesTempoAndLifts) {
    const nlohmann::json songs = Songs();
    const LineNotesResult daddy =
        NotesOfLine(songs, "DADDY FINGER, DADDY FINGER, WHERE ARE YOU ?", "daddy");
    ASSERT_TRUE(daddy.error.empty()) << daddy.error;
    const auto& tune = songs.at("tunes").at("lines").at(0).at("notes");
    ASSERT_EQ(daddy.notes.size(), tune.size());
    // The call's phrase lasts until the answer's cue, in eight beats.
    const auto& cues = songs.at("rhyme").at("cues");
    const double beat = (cues.at(2).at(0).get<double>() - cues.at(1).at(0).get<double>()) / 8;
    for (size_t i = 0; i < tune.size(); ++i) {
        EXPECT_NEAR(daddy.notes[i].start, tune.at(i).at(0).get<double>() * beat, 1e-9);
        EXPECT_NEAR(daddy.notes[i].length, tune.at(i).at(1).get<double>() * beat, 1e-9);
    }
    const LineNotesResult daddysAnswer =
        NotesOfLine(songs, "Here I am, here I am, how do you do?", "daddy");
    ASSERT_FALSE(daddysAnswer.notes.empty()) << daddysAnswer.error;
    for (const auto& [member, lift] : songs.at("tunes").at("higher").items()) {
        const std::string call = member + " finger, " + member + " finger, where are you?";
        const LineNotesResult theirs = NotesOfLine(songs, call, member, "rhymeFunkey");
        ASSERT_EQ(theirs.notes.size(), daddy.notes.size()) << theirs.error;
        EXPECT_EQ(theirs.notes[0].midi, daddy.notes[0].midi + lift.get<int>()) << member;
        const LineNotesResult answer =
            NotesOfLine(songs, "Here I am, here I am, how do you do?", member, "rhymeFunkey");
        ASSERT_EQ(answer.notes.size(), daddysAnswer.notes.size()) << answer.error;
        EXPECT_EQ(answer.notes[0].midi, daddysAnswer.notes[0].midi + lift.get<int>()) << member;
    }
}

TEST(LineNotes, ALineTheSheetCannotSingSaysWhy) {
    const nlohmann::json songs = Songs();
    nlohmann::json damaged = songs;
    damaged["tunes"]["lines"][0]["notes"][0][2] = "H9";
    struct Case {
        const nlohmann::json* songs;
        const char* words;
        const char* sheet;
        const char* why;
    };
    const nlohmann::json empty = nlohmann::json::object();
    for (const Case& c :
         {Case{&songs, "Twinkle twinkle little star", "rhyme", "no line"},
          Case{&songs, "Daddy finger, daddy finger, where are you?", "nowhere", "no cue sheet"},
          Case{&damaged, "Daddy finger, daddy finger, where are you?", "rhyme", "H9"},
          Case{&empty, "Daddy finger, daddy finger, where are you?", "rhyme", "tunes"}}) {
        const LineNotesResult notes = NotesOfLine(*c.songs, c.words, "daddy", c.sheet);
        EXPECT_TRUE(notes.notes.empty()) << c.words;
        EXPECT_NE(notes.error.find(c.why), std::string::npos) << notes.error;
    }
}

// The clips of `prefix` the trace heard start, in order.
std::vector<std::string> HeardClips(const std::filesystem::path& trace, const std::string& prefix,
                                    double since) {
    std::vector<std::string> clips;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || event.value("ev", "") != "audio" ||
            event.value("t", 0.0) < since || event.value("mode", "") == "stop")
            continue;
        const std::string clip = event.value("clip", "");
        if (clip.starts_with(prefix)) clips.push_back(clip);
    }
    return clips;
}

// A parent's recorded answer in the rhymes: after brother's, sister's and baby's calls it is
// sung as high as the song lifts their verses, after daddy's at home pitch; each note's
// median pitch within 15 cents of that verse's melody as aubio hears it.
TEST(RecordedAnswer, IsSungAtThePitchOfEachVerse) {
    const test::ScratchDir scratch;
    const std::filesystem::path voices = std::filesystem::path(scratch.File("voices"));
    std::filesystem::create_directories(voices);
    for (VoiceLine line : kVoiceLines) {
        const Clip said = Said(std::string(VoiceLineWords(line)), scratch);
        ASSERT_FALSE(said.samples.empty()) << "festival or sox did not run";
        WriteWav((voices / (std::string(VoiceLineKey(line)) + ".wav")).string(), said);
    }
    SessionOptions options;
    options.prefs = scratch.File("preferences.json");
    options.trace = scratch.File("trace.jsonl");
    test::TestGame game(options);
    ASSERT_TRUE(game.Start()) << game.startError;
    ASSERT_TRUE(game.RunUntilScene("menu"));
    RecordedVoices& recorded = game.Session().Voices();
    recorded.Finish();
    recorded.SetSwitch(true, game.Get().Prefs());
    const nlohmann::json songs = Songs();
    const std::string answer(VoiceLineWords(VoiceLine::kAnswer));
    const std::vector<LineNote> home = NotesOfLine(songs, answer, "daddy").notes;
    ASSERT_FALSE(home.empty());
    for (const std::string sheet : {"rhyme", "rhymeFunkey"}) {
        const double since = game.Get().Time();
        game.Get().LoadScene(sheet);
        game.Run(songs.at(sheet).at("length").get<double>() + 1.0);
        const std::vector<std::string> heard =
            HeardClips(scratch.File("trace.jsonl"), "voice/recorded/answer", since);
        ASSERT_EQ(heard.size(), 5u) << sheet;
        for (int member = 0; member < 5; ++member) {
            const std::string word(VoiceMemberWord(member));
            const std::size_t take = recorded.Tunes().TakeAt(VoiceLine::kAnswer, sheet, member);
            const ClipRef sung = recorded.Sung(VoiceLine::kAnswer, take);
            ASSERT_TRUE(sung);
            EXPECT_EQ(heard[static_cast<std::size_t>(member)], sung->name) << sheet << " " << word;
            const std::vector<LineNote> melody = NotesOfLine(songs, answer, word, sheet).notes;
            ASSERT_EQ(melody.size(), home.size());
            const int lift = songs.at("tunes").at("higher").value(word, 0);
            EXPECT_EQ(melody.front().midi, home.front().midi + lift) << word;
            Clip clip{{}, sung->sampleRate};
            for (std::int16_t v : sung->samples) clip.samples.push_back(v / 32768.0f);
            const std::vector<test::PitchFrame> frames = TrackWithAubio(clip, scratch);
            ASSERT_FALSE(frames.empty()) << "aubiopitch did not run";
            for (std::size_t i = 0; i < melody.size(); ++i)
                EXPECT_NEAR(MedianMidi(frames, melody[i]), melody[i].midi, kCents / 100)
                    << sheet << ", after " << word << "'s call: note " << i;
        }
    }
}

}  // namespace
}  // namespace ff
