// A parent's recorded lines: kept beside the preferences through restarts, damaged files and
// deletions; the parents' switch; the recording screen behind the parents' gate; and a spoken
// line heard by the microphone's stand-in, sung on its notes and heard in the scenes in place
// of the baked voice until it is deleted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "ParentsRun.h"
#include "ScratchDir.h"
#include "SungVoice.h"
#include "TestGame.h"
#include "behaviours/RecordedVoice.h"
#include "catalogue/RecordedVoices.h"
#include "catalogue/VoiceLines.h"
#include "game/VoiceTunes.h"
#include "menu/VoiceRecording.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/scene/ServiceDirectory.h"

namespace ff {
namespace {

MonoSound Tone(double seconds, int rate = 16000) {
    MonoSound s{std::vector<float>(static_cast<std::size_t>(seconds * rate)), rate};
    for (std::size_t i = 0; i < s.samples.size(); ++i)
        s.samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    return s;
}

// Sings a line as a tone of the notes' length, counting how often it is asked.
struct CountingFitter {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    LineFitter Fitter() const {
        return [calls = calls](const MonoSound& recorded, const std::vector<VoiceNote>& notes,
                               std::string&) {
            ++*calls;
            return Tone(notes.back().start + notes.back().length, recorded.rate);
        };
    }
};

// The clip a scene plays for the baked clip `name`, with `voices` lent as a session lends them.
std::string PlayedFor(RecordedVoices& voices, const std::string& name) {
    auto baked = std::make_shared<AudioClip>();
    baked->name = name;
    ServiceDirectory services;
    services.Add(voices);
    return RecordedOrBaked(services, baked)->name;
}

class RecordedVoicesTest : public ::testing::Test {
  protected:
    RecordedVoicesTest() { log.Capture(true); }
    // Whether a line written since the last call mentions `part`.
    bool NewlyLogged(const std::string& part) {
        const auto& lines = log.Lines();
        bool found = false;
        for (std::size_t i = seen; i < lines.size(); ++i)
            found = found || lines[i].find(part) != std::string::npos;
        seen = lines.size();
        return found;
    }
    std::unique_ptr<RecordedVoices> Open() {
        auto voices = std::make_unique<RecordedVoices>(folder, fitter.Fitter(), log, tunes);
        voices->Load();
        return voices;
    }
    std::unique_ptr<RecordedVoices> OpenSwitchedOn() {
        auto voices = Open();
        voices->SetSwitch(true, prefs);
        return voices;
    }
    test::ScratchDir dir;
    std::filesystem::path folder = RecordedVoices::FolderBeside(dir.Path() / "preferences.json");
    Log log;
    PreferenceStore prefs{{}, log};
    CountingFitter fitter;
    LineTunes tunes = ReadLineTunes(TuneSheetFile(FF_ASSET_DIR), log);
    std::size_t seen = 0;
};

TEST_F(RecordedVoicesTest, AKeptLineOutlivesARestartAndStandsInForBothBakedClipsOfIt) {
    {
        auto voices = Open();
        voices->Keep(VoiceLine::kWhereMom, Tone(2.0));
        voices->Finish();
        ASSERT_TRUE(voices->Sung(VoiceLine::kWhereMom));
    }
    EXPECT_EQ(folder, dir.Path() / "voices");
    EXPECT_TRUE(std::filesystem::exists(folder / "where_mom.wav"));
    EXPECT_TRUE(std::filesystem::exists(folder / "where_mom.sung.wav"));
    auto voices = OpenSwitchedOn();
    // Read back as sung: nothing sung again.
    EXPECT_EQ(*fitter.calls, 1);
    ASSERT_TRUE(voices->Sung(VoiceLine::kWhereMom));
    EXPECT_NEAR(voices->Sung(VoiceLine::kWhereMom)->Length(),
                SungSeconds(tunes.Takes(VoiceLine::kWhereMom).front()), 0.01);
    for (const char* clip : {"voice/line_mom", "voice/where_mom"})
        EXPECT_EQ(PlayedFor(*voices, clip), "voice/recorded/where_mom") << clip;
    for (const char* clip : {"voice/line_dad", "voice/answer", "sounds/click"})
        EXPECT_EQ(PlayedFor(*voices, clip), clip);
    voices->SetSwitch(false, prefs);
    EXPECT_EQ(PlayedFor(*voices, "voice/line_mom"), "voice/line_mom");
}

TEST_F(RecordedVoicesTest, ADamagedRecordingIsLoggedAndTheBakedVoiceSingsItsLine) {
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"empty", ""},
        {"text", "not a sound at all"},
        {"cut short", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16)},
        {"stereo", std::string("RIFF\x2c\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x02\x00"
                               "\x80\x3e\x00\x00\x00\xfa\x00\x00\x04\x00\x10\x00"
                               "data\x04\x00\x00\x00\x00\x00\x00\x00",
                               48)},
    };
    for (const auto& [what, bytes] : damages) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "answer.wav", std::ios::binary) << bytes;
        auto voices = OpenSwitchedOn();
        voices->Finish();
        EXPECT_FALSE(voices->HasRecording(VoiceLine::kAnswer)) << what;
        EXPECT_EQ(PlayedFor(*voices, "voice/answer"), "voice/answer") << what;
        EXPECT_TRUE(NewlyLogged("answer.wav cannot be read")) << what;
    }
    EXPECT_EQ(*fitter.calls, 0);
}

TEST_F(RecordedVoicesTest, ADamagedSungLineIsSungAgainFromItsRecording) {
    {
        // Its first singing is waited for, so the count below holds whatever the worker's pace.
        auto first = Open();
        first->Keep(VoiceLine::kWhereBaby, Tone(1.0));
        first->Finish();
    }
    std::ofstream(folder / "where_baby.sung.wav", std::ios::binary) << "RIFF";
    auto voices = Open();
    EXPECT_TRUE(voices->IsSinging(VoiceLine::kWhereBaby));
    voices->Finish();
    EXPECT_TRUE(voices->Sung(VoiceLine::kWhereBaby));
    EXPECT_TRUE(NewlyLogged("where_baby.sung.wav is not usable"));
    EXPECT_EQ(*fitter.calls, 2);
}

TEST_F(RecordedVoicesTest, DeletingOneLineLeavesTheOthersAndDeletingAllLeavesNone) {
    {
        auto voices = Open();
        for (VoiceLine line : {VoiceLine::kWhereDad, VoiceLine::kWhereSis, VoiceLine::kAnswer})
            voices->Keep(line, Tone(1.0));
        voices->Finish();
        voices->Delete(VoiceLine::kWhereSis);
        EXPECT_FALSE(voices->Sung(VoiceLine::kWhereSis));
    }
    {
        auto voices = OpenSwitchedOn();
        EXPECT_FALSE(voices->HasRecording(VoiceLine::kWhereSis));
        EXPECT_EQ(PlayedFor(*voices, "voice/line_sis"), "voice/line_sis");
        EXPECT_TRUE(voices->Sung(VoiceLine::kWhereDad));
        EXPECT_TRUE(voices->Sung(VoiceLine::kAnswer));
        // A line still being sung when deleted never comes back.
        voices->Keep(VoiceLine::kWhereBro, Tone(1.0));
        voices->DeleteAll();
        voices->Finish();
        for (VoiceLine line : kVoiceLines) EXPECT_FALSE(voices->Sung(line));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    auto voices = Open();
    for (VoiceLine line : kVoiceLines) EXPECT_FALSE(voices->HasRecording(line));
}

// The answer is sung once for each set of notes the songs sing it on (lifted with the
// children's verses, each rhyme at its own tempo): every copy kept beside the recording, read
// back at a restart, sung again for a new recording and deleted with it.
TEST_F(RecordedVoicesTest, EachTakeOfTheAnswerIsSungKeptRenewedAndDeletedWithIt) {
    const std::vector<LineTake>& takes = tunes.Takes(VoiceLine::kAnswer);
    std::ifstream sheetFile(TuneSheetFile(FF_ASSET_DIR));
    const auto higher = nlohmann::json::parse(sheetFile).at("tunes").at("higher");
    const LineTake& home = takes[tunes.TakeAt(VoiceLine::kAnswer, "rhyme", 0)];
    for (int member = 0; member < 5; ++member) {
        const std::string word(VoiceMemberWord(member));
        const LineTake& take = takes[tunes.TakeAt(VoiceLine::kAnswer, "rhyme", member)];
        EXPECT_EQ(take.notes.front().midi, home.notes.front().midi + higher.value(word, 0)) << word;
    }
    const auto fileOf = [&](const LineTake& take) {
        return folder / ("answer" + (take.name.empty() ? "" : "_" + take.name) + ".sung.wav");
    };
    {
        auto voices = Open();
        voices->Keep(VoiceLine::kAnswer, Tone(2.0));
        voices->Finish();
        EXPECT_EQ(*fitter.calls, static_cast<int>(takes.size()));
        for (std::size_t i = 0; i < takes.size(); ++i) {
            ASSERT_TRUE(voices->Sung(VoiceLine::kAnswer, i)) << i;
            EXPECT_NEAR(voices->Sung(VoiceLine::kAnswer, i)->Length(), SungSeconds(takes[i]), 0.01);
            EXPECT_TRUE(std::filesystem::exists(fileOf(takes[i]))) << fileOf(takes[i]);
        }
    }
    {
        auto voices = Open();
        EXPECT_EQ(*fitter.calls, static_cast<int>(takes.size())) << "read back, not sung again";
        for (std::size_t i = 0; i < takes.size(); ++i) {
            ASSERT_TRUE(voices->Sung(VoiceLine::kAnswer, i)) << i;
            EXPECT_EQ(voices->Sung(VoiceLine::kAnswer, i)->name,
                      SungClipName(VoiceLine::kAnswer, takes[i].name));
        }
        voices->Keep(VoiceLine::kAnswer, Tone(1.0));
        voices->Finish();
        EXPECT_EQ(*fitter.calls, 2 * static_cast<int>(takes.size())) << "a new recording";
        voices->Delete(VoiceLine::kAnswer);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Without a tune sheet to sing by, a recording is heard as the parent spoke it (their own
// voice, off the tune) rather than not at all, and it is sung once the sheet is back.
TEST_F(RecordedVoicesTest, WithoutAUsableTuneSheetARecordingIsHeardAsSpoken) {
    std::ifstream sheetFile(TuneSheetFile(FF_ASSET_DIR));
    nlohmann::json damaged = nlohmann::json::parse(sheetFile);
    damaged["tunes"]["lines"][1]["notes"][0][2] = "H9";
    struct Case {
        const char* what;
        std::optional<std::string> text;  // none: no file
        const char* why;
    };
    for (const Case& c :
         {Case{"missing", std::nullopt, "tunes.json"}, Case{"text", "notes", "JSON"},
          Case{"empty", "{}", "tunes"}, Case{"bad note", damaged.dump(), "H9"}}) {
        const std::filesystem::path file = dir.Path() / c.what / "tunes.json";
        if (c.text) {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << *c.text;
        }
        EXPECT_TRUE(ReadLineTunes(file, log).Empty()) << c.what;
        const auto& lines = log.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(c.why), std::string::npos) << lines.back();
        EXPECT_TRUE(NewlyLogged("heard as they were spoken, off the tune")) << c.what;
    }
    {
        RecordedVoices voices(folder, fitter.Fitter(), log, LineTunes{});
        voices.SetSwitch(true, prefs);
        voices.Keep(VoiceLine::kAnswer, Tone(1.5));
        voices.Finish();
        EXPECT_EQ(*fitter.calls, 0);
        ASSERT_TRUE(voices.Sung(VoiceLine::kAnswer));
        EXPECT_NEAR(voices.Sung(VoiceLine::kAnswer)->Length(), 1.5, 0.01);
        EXPECT_EQ(PlayedFor(voices, "voice/answer"), "voice/recorded/answer");
        EXPECT_FALSE(std::filesystem::exists(folder / "answer.sung.wav"));
    }
    auto voices = Open();
    voices->Finish();
    EXPECT_EQ(*fitter.calls, static_cast<int>(tunes.Takes(VoiceLine::kAnswer).size()));
    EXPECT_NEAR(voices->Sung(VoiceLine::kAnswer)->Length(),
                SungSeconds(tunes.Takes(VoiceLine::kAnswer).front()), 0.01);
}

TEST_F(RecordedVoicesTest, TheSwitchIsOffUnlessStoredAsOn) {
    struct Case {
        std::optional<std::int32_t> stored;
        bool on;
        bool logged;
    };
    for (const Case& c : {Case{std::nullopt, false, false}, Case{0, false, false},
                          Case{1, true, false}, Case{7, false, true}}) {
        PreferenceStore store({}, log);
        if (c.stored) store.SetInt(RecordedVoices::switchKey, *c.stored);
        RecordedVoices voices({}, fitter.Fitter(), log);
        voices.ReadSwitch(store);
        EXPECT_EQ(voices.SwitchedOn(), c.on) << c.stored.value_or(-1);
        EXPECT_EQ(NewlyLogged("RECORDED_VOICE"), c.logged) << c.stored.value_or(-1);
        voices.SetSwitch(!c.on, store);
        EXPECT_EQ(store.GetInt(RecordedVoices::switchKey, -1), c.on ? 0 : 1);
    }
}

// ---- the real game ----------------------------------------------------------

class VoiceScreenTest : public ::testing::Test {
  protected:
    static std::unique_ptr<test::TestGame> Menu(const SessionOptions& options) {
        auto game = std::make_unique<test::TestGame>(options);
        EXPECT_TRUE(game->Start()) << game->startError;
        EXPECT_TRUE(game->RunUntilScene("menu"));
        return game;
    }
    static void OpenVoiceScreen(test::TestGame& game) {
        test::TapNamed(game, "SettingsButton", 2.1);
        test::PassParentsCheck(game);
        test::TapNamed(game, "VoiceOpen");
        ASSERT_TRUE(game.Get().Find("VoiceCanvas"));
    }
    static bool Shows(test::TestGame& game, const std::string& name) {
        return static_cast<bool>(game.Get().Find(name));
    }
    // Records the line showing: the countdown, then the microphone's few seconds.
    static void RecordShownLine(test::TestGame& game) {
        test::TapNamed(game, "VoiceRecord");
        game.Run(VoiceRecording::kCountdownSeconds + 1.0);
        // The microphone hears the parent, not the menu's music.
        EXPECT_FALSE(game.Get().Mix().music);
        game.Run(kRecordSeconds);
        EXPECT_TRUE(game.Get().Mix().music);
    }
    std::vector<nlohmann::json> Audio(double since) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(dir.Path() / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("ev", "") == "audio" &&
                event.value("t", 0.0) >= since && event.value("mode", "") != "stop")
                found.push_back(event);
        }
        return found;
    }
    // The first time from `since` on a clip starting with `prefix` was heard, or -1.
    double Heard(const std::string& prefix, double since) const {
        for (const auto& e : Audio(since))
            if (e.value("clip", "").rfind(prefix, 0) == 0) return e.value("t", 0.0);
        return -1;
    }
    std::filesystem::path SpokenLine() const {
        const auto text = dir.Path() / "line.txt";
        auto wav = dir.Path() / "spoken.wav";
        std::ofstream(text) << "Daddy finger, daddy finger, where are you?\n";
        const std::string command = "text2wave -eval '(voice_cmu_us_slt_arctic_hts)' '" +
                                    text.string() + "' -o '" + wav.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) return {};
        return wav;
    }
    test::ScratchDir dir;
};

TEST_F(VoiceScreenTest, NothingOfTheRecordingIsReachableWithoutTheGate) {
    SessionOptions options;
    options.prefs = dir.Path() / "preferences.json";
    {
        // A toddler's taps all over the menu and whatever they open, and a short press of
        // the gear, never show any of it.
        auto toddler = Menu(options);
        test::TapNamed(*toddler, "SettingsButton", 0.5);
        for (int y = 40; y < 720; y += 80)
            for (int x = 40; x < 1280; x += 80) {
                test::TouchAt(*toddler, {x, y}, 0.05);
                EXPECT_FALSE(Shows(*toddler, "VoiceCanvas") || Shows(*toddler, "VoiceOpen"));
            }
        EXPECT_FALSE(toddler->Get().Prefs().HasKey(RecordedVoices::switchKey));
    }
    auto game = Menu(options);
    OpenVoiceScreen(*game);
    EXPECT_FALSE(Shows(*game, "SettingsCanvas"));
    test::TapNamed(*game, "VoiceDone");
    EXPECT_FALSE(Shows(*game, "VoiceCanvas"));
    EXPECT_TRUE(Shows(*game, "SettingsCanvas"));
    game->Get().Prefs().Flush();
    EXPECT_FALSE(game->Get().Prefs().HasKey(RecordedVoices::switchKey));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "voices"));
}

TEST_F(VoiceScreenTest, ASpokenLineIsSungOnItsCuesAndHeardInPlaceOfTheBakedVoice) {
    const std::filesystem::path spoken = SpokenLine();
    if (spoken.empty()) GTEST_SKIP() << "festival's text2wave or its voice is not installed";
    SessionOptions options;
    options.prefs = dir.Path() / "preferences.json";
    options.microphoneFile = spoken;
    options.trace = dir.Path() / "trace.jsonl";
    auto game = Menu(options);
    OpenVoiceScreen(*game);
    RecordedVoices& voices = game->Session().Voices();

    RecordShownLine(*game);
    const ClipRef dad = voices.Sung(VoiceLine::kWhereDad);
    ASSERT_TRUE(dad);
    ASSERT_GT(dad->sampleRate, 0);
    // The words start on the line's first note and end with its last.
    const auto loudAt = [&](double from, double to) {
        float peak = 0;
        const auto a = static_cast<std::size_t>(from * dad->sampleRate);
        const auto b =
            std::min(dad->samples.size(), static_cast<std::size_t>(to * dad->sampleRate));
        for (std::size_t i = a; i < b; ++i)
            peak = std::max(peak, std::abs(dad->samples[i] / 32768.0f));
        return peak;
    };
    EXPECT_NEAR(dad->Length(), SungSeconds(voices.Tunes().Takes(VoiceLine::kWhereDad).front()),
                0.05);
    EXPECT_GT(loudAt(0.0, 0.15), 0.05f);
    EXPECT_GT(loudAt(3.6, 4.0), 0.01f);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "voices" / "where_dad.sung.wav"));

    for (int line = 1; line < static_cast<int>(kVoiceLines.size()); ++line) {
        test::TapNamed(*game, "VoiceNext");
        RecordShownLine(*game);
    }
    for (VoiceLine line : kVoiceLines) EXPECT_TRUE(voices.Sung(line)) << VoiceLineKey(line);
    EXPECT_FALSE(voices.SwitchedOn());
    test::TapNamed(*game, "voiceSwitchUI");
    test::TapNamed(*game, "VoiceDone");
    test::TapNamed(*game, "SettingsDone");
    EXPECT_TRUE(voices.SwitchedOn());
    game->Get().Prefs().Flush();
    EXPECT_EQ(game->Get().Prefs().GetInt(RecordedVoices::switchKey, 0), 1);

    // The matching game calls the members in the recorded voice.
    double since = game->Get().Time();
    game->Get().LoadScene("scene3");
    game->Run(4.0);
    EXPECT_GE(Heard("voice/recorded/where_", since), 0.0);
    EXPECT_LT(Heard("voice/line_", since), 0.0);

    since = game->Get().Time();
    game->Get().LoadScene("eggBreakGame");
    game->Run(4.0);
    EXPECT_GE(Heard("voice/recorded/where_", since), 0.0);
    EXPECT_LT(Heard("voice/where_", since), 0.0);

    // The rhyme plays its band alone and sings each line as its lyric shows.
    since = game->Get().Time();
    game->Get().LoadScene("rhyme");
    game->Run(13.5);
    const double band = Heard("music/band_rhyme", since);
    ASSERT_GE(band, 0.0);
    EXPECT_LT(Heard("music/song_rhyme", since), 0.0);
    EXPECT_NEAR(Heard("voice/recorded/where_dad", since) - band, 8.3, 0.05);
    EXPECT_NEAR(Heard("voice/recorded/answer", since) - band, 12.6, 0.05);

    // Deleted, the baked voice is back everywhere.
    voices.DeleteAll();
    since = game->Get().Time();
    game->Get().LoadScene("rhyme");
    game->Run(9.0);
    EXPECT_GE(Heard("music/song_rhyme", since), 0.0);
    EXPECT_LT(Heard("voice/recorded/", since), 0.0);
    since = game->Get().Time();
    game->Get().LoadScene("scene3");
    game->Run(4.0);
    EXPECT_GE(Heard("voice/line_", since), 0.0);
    EXPECT_LT(Heard("voice/recorded/", since), 0.0);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "voices"));
}

}  // namespace
}  // namespace ff

namespace ff {
namespace {

// The notes the game sings a recorded line on, read from the tune sheet it ships, are the
// baked songs' own, in their keys and on their beats: each call in its verse and the answer
// after each call, lifted as the song lifts it, in every rhyme at its own tempo.
TEST(RecordedLineNotes, AreTheNotesTheBakedRhymesSing) {
    Log log;
    log.Capture(true);
    const LineTunes tunes = ReadLineTunes(TuneSheetFile(FF_ASSET_DIR), log);
    ASSERT_FALSE(tunes.Empty()) << log.Lines().back();
    const auto expectSame = [](const std::vector<VoiceNote>& ours,
                               const std::vector<test::SungNoteAt>& baked,
                               const std::string& line) {
        ASSERT_EQ(ours.size(), baked.size()) << line;
        for (std::size_t i = 0; i < ours.size(); ++i) {
            EXPECT_NEAR(ours[i].start, baked[i].start - baked[0].start, 1e-3) << line << " " << i;
            EXPECT_NEAR(ours[i].length, baked[i].seconds, 1e-3) << line << " " << i;
            EXPECT_EQ(ours[i].midi, baked[i].midi) << line << " " << i;
        }
    };
    const auto notesAt = [&](VoiceLine line, const std::string& sheet, int member) {
        return tunes.Takes(line)[tunes.TakeAt(line, sheet, member)].notes;
    };
    for (const std::string sheet : {"rhyme", "rhymeFunkey", "rhymeEggBreak"}) {
        const std::vector<test::SungNoteAt> sung = test::ReadSungNotes(
            std::filesystem::path(FF_SONG_STEMS) / ("notes_" + sheet + ".json"));
        ASSERT_FALSE(sung.empty()) << "the baker wrote no notes for " << sheet;
        // The sung notes from the first note of `word` at `after` or later on, as many as
        // `count`.
        const auto from = [&](const std::string& word, double after, std::size_t count) {
            std::vector<test::SungNoteAt> notes;
            for (const test::SungNoteAt& n : sung) {
                if (notes.empty() && (n.word != word || n.start < after)) continue;
                notes.push_back(n);
                if (notes.size() == count) break;
            }
            return notes;
        };
        for (int member = 0; member < 5; ++member) {
            const std::string word(VoiceMemberWord(member));
            const std::vector<VoiceNote> call = notesAt(QuestionOf(member), sheet, member);
            const std::vector<test::SungNoteAt> bakedCall = from(word, 0, call.size());
            expectSame(call, bakedCall, sheet + " " + word);
            ASSERT_FALSE(bakedCall.empty());
            const std::vector<VoiceNote> answer = notesAt(VoiceLine::kAnswer, sheet, member);
            expectSame(answer, from("here", bakedCall[0].start, answer.size()),
                       sheet + " the answer after " + word);
        }
    }
}

}  // namespace
}  // namespace ff
