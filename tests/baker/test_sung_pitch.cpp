// The sung rhyme and the calls are in tune: the median pitch of every sung note, measured on
// the dry voice by aubio's pitch tracker (not the baker's own), lies within 15 cents of its
// melody note. The median, since a held note swings round its note with the vibrato. The
// melody lies between D4 and A4, where small children sing; the children's and the baby's
// verses are lifted above it as far as the sheet's highest note.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScratchDir.h"
#include "SungVoice.h"

namespace ff {
namespace {

constexpr double kCents = 15;
constexpr int kLowest = 62, kMelodyHighest = 69;  // D4, A4

// The sheet's highest note for a lifted verse (its "highest", a note name such as "C5").
int SheetHighest() {
    std::ifstream in(std::string(FF_SOURCE_ASSETS) + "/songs.json");
    const std::string name = nlohmann::json::parse(in).at("tunes").at("highest");
    constexpr std::array<int, 7> kSteps = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int midi = kSteps.at(static_cast<std::size_t>(name.at(0) - 'A'));
    std::size_t at = 1;
    if (name.at(at) == '#' || name.at(at) == 'b') {
        midi += name.at(at) == '#' ? 1 : -1;
        ++at;
    }
    return midi + 12 * (std::stoi(name.substr(at)) + 1);
}

double Median(std::vector<double> values) {
    if (values.empty()) return NAN;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

struct NoteResult {
    std::string word;
    double start;
    int midi;
    double cents;  // the median's distance from the note
};

// Each sung stem's dry voice and its notes, as the build's bake wrote them beside the assets.
class SungPitch : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { name = GetParam(); }
    std::string name;
    const std::filesystem::path stems = FF_SONG_STEMS;
};

TEST_P(SungPitch, EveryNotesMedianPitchIsWithin15CentsOfItsNote) {
    const test::ScratchDir scratch;
    const test::SungStem stem = test::ReadSungStem(stems, name, scratch.Path());
    ASSERT_FALSE(stem.notes.empty()) << "the baker wrote no notes for " << name;
    ASSERT_FALSE(stem.frames.empty()) << "aubiopitch did not run";
    std::vector<NoteResult> results;
    for (const test::SungNoteAt& n : stem.notes) {
        std::vector<double> cents;
        for (const test::PitchFrame& f : test::CentsOfNote(n, stem.frames, 0, n.seconds))
            cents.push_back(f.midi);
        ASSERT_GE(cents.size(), 3u)
            << name << ": \"" << n.word << "\" at " << n.start << " s is not heard";
        results.push_back({n.word, n.start, n.midi, Median(cents)});
        EXPECT_LE(std::fabs(results.back().cents), kCents)
            << name << ": \"" << n.word << "\" at " << n.start << " s";
    }
    // The least in tune, for whoever works on the singer next.
    std::sort(results.begin(), results.end(), [](const NoteResult& a, const NoteResult& b) {
        return std::fabs(a.cents) > std::fabs(b.cents);
    });
    for (size_t i = 0; i < std::min<size_t>(3, results.size()); ++i)
        std::cout << name << ": \"" << results[i].word << "\" (MIDI " << results[i].midi << ") at "
                  << results[i].start << " s, median " << results[i].cents << " cents\n";
}

TEST_P(SungPitch, EveryNoteLiesBetweenD4AndTheSheetsHighest) {
    const std::vector<test::SungNoteAt> notes =
        test::ReadSungNotes(stems / ("notes_" + name + ".json"));
    ASSERT_FALSE(notes.empty()) << "the baker wrote no notes for " << name;
    const int highest = SheetHighest();
    EXPECT_LE(highest, kMelodyHighest + 3) << "a lifted verse out of a child's reach";
    for (const test::SungNoteAt& n : notes) {
        EXPECT_GE(n.midi, kLowest) << name << ": \"" << n.word << "\" at " << n.start << " s";
        EXPECT_LE(n.midi, highest) << name << ": \"" << n.word << "\" at " << n.start << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Sung, SungPitch, ::testing::ValuesIn(test::kSungStems));

// The rhyme songs' notes against their cue sheets.
class RhymeNotes : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { scene = GetParam(); }
    std::string scene;
    const std::filesystem::path stems = FF_SONG_STEMS;
};

// The notes the pitch is measured against are the cue sheet's: each line's first note starts
// on its cue, and no note runs past the next cue.
TEST_P(RhymeNotes, TheMeasuredNotesStartOnTheCueSheetsCues) {
    std::ifstream in(stems / ("notes_" + scene + ".json"));
    ASSERT_TRUE(in) << "the baker wrote no notes for " << scene;
    const auto notes = nlohmann::json::parse(in);
    std::ifstream sheetFile(std::string(FF_SOURCE_ASSETS) + "/songs.json");
    const auto cues = nlohmann::json::parse(sheetFile).at(scene).at("cues");
    std::vector<double> starts, ends;
    for (const auto& n : notes) {
        starts.push_back(n.at("start"));
        ends.push_back(n.at("start").get<double>() + n.at("seconds").get<double>());
    }
    for (size_t i = 0; i < cues.size(); ++i) {
        const double at = cues[i].at(0);
        const double next = i + 1 < cues.size() ? cues[i + 1].at(0).get<double>() : 1e9;
        EXPECT_TRUE(std::any_of(starts.begin(), starts.end(),
                                [&](double s) { return std::fabs(s - at) < 1e-3; }))
            << scene << ": no note starts on the cue at " << at << " s";
        for (size_t k = 0; k < starts.size(); ++k) {
            if (starts[k] < at - 1e-3 || starts[k] >= next - 1e-3) continue;
            EXPECT_LE(ends[k], next + 1e-3)
                << scene << ": a note at " << starts[k] << " s runs past the cue at " << next;
        }
    }
}

// The children's and the baby's verses, their call and the answer after it, are sung as many
// semitones higher as the sheet's tunes say, as far as daddy's verse lifted so stays within the
// sheet's highest note (a verse lifted past it would leave the children's reach); the tests
// above measure that the voice is there.
TEST_P(RhymeNotes, TheChildrensVersesAreSungHigherAsFarAsTheHighestNoteAllows) {
    std::ifstream in(stems / ("notes_" + scene + ".json"));
    ASSERT_TRUE(in);
    const auto notes = nlohmann::json::parse(in);
    std::ifstream sheetFile(std::string(FF_SOURCE_ASSETS) + "/songs.json");
    const auto higher = nlohmann::json::parse(sheetFile).at("tunes").at("higher");
    ASSERT_FALSE(higher.empty());
    // The first note of `word`, and of the answer's "here" after it.
    auto first = [&](const std::string& word, double after) -> const nlohmann::json* {
        for (const auto& n : notes)
            if (n.at("word") == word && n.at("start").get<double>() >= after) return &n;
        return nullptr;
    };
    const auto* daddy = first("daddy", 0);
    ASSERT_TRUE(daddy);
    const auto* daddysAnswer = first("here", daddy->at("start"));
    ASSERT_TRUE(daddysAnswer);
    const auto* mommy = first("mommy", daddy->at("start"));
    ASSERT_TRUE(mommy);
    // Daddy's verse is the melody itself: within D4 to A4.
    int top = 0;
    for (const auto& n : notes)
        if (n.at("start") >= daddy->at("start") && n.at("start") < mommy->at("start")) {
            top = std::max(top, n.at("midi").get<int>());
            EXPECT_GE(n.at("midi").get<int>(), kLowest) << scene << ": " << n.at("word");
        }
    EXPECT_LE(top, kMelodyHighest) << scene << ": daddy's verse";
    const int room = std::max(0, SheetHighest() - top);
    for (const auto& [word, semitones] : higher.items()) {
        const auto* call = first(word, 0);
        ASSERT_TRUE(call) << scene << " sings no \"" << word << "\"";
        const int lift = std::min(semitones.get<int>(), room);
        EXPECT_EQ(call->at("midi").get<int>(), daddy->at("midi").get<int>() + lift)
            << scene << ": " << word;
        const auto* answer = first("here", call->at("start"));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->at("midi").get<int>(), daddysAnswer->at("midi").get<int>() + lift)
            << scene << ": the answer to " << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Rhymes, RhymeNotes,
                         ::testing::Values("rhyme", "rhymeFunkey", "rhymeEggBreak"));

}  // namespace
}  // namespace ff
