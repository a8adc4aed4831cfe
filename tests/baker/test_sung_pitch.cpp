// The sung rhyme is in tune: every sung note of every cue sheet, measured on the song's dry
// voice by aubio's pitch tracker (not the baker's own), lies within 25 cents of its melody
// note for at least 90 % of its voiced length. A frame is voiced where aubio finds a period at
// its documented tolerance, and it is placed at the loudness centre of the samples it looked
// at: aubio stamps a frame with its newest hop while its window reaches 2048 samples back, so
// by its stamp alone a word's first frames would fall in the note before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunQuietly.h"
#include "ScratchDir.h"

namespace ff {
namespace {

constexpr double kCents = 25;
constexpr double kShare = 0.9;
// Readings further than this from the note are the tracker's octave slips on consonants and
// breath, not the voice.
constexpr double kVoiceRange = 12;  // semitones
constexpr int kHop = 256, kWindow = 2048, kRate = 44100;

struct Frame {
    double time, midi;
};

// Runs a program with its output into `text`; false when it could not run or failed.
bool RunInto(std::vector<std::string> args, const std::filesystem::path& text) {
    return test::RunWithOutput(std::move(args), text.string()) == 0;
}

// The clip's samples, as sox reads them (32-bit floats); empty when sox cannot run.
std::vector<float> Samples(const std::filesystem::path& wav, const std::filesystem::path& raw) {
    std::vector<float> x;
    if (!RunInto({"sox", wav.string(), "-t", "f32", raw.string()}, "/dev/null")) return x;
    std::ifstream in(raw, std::ios::binary);
    for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) x.push_back(v);
    return x;
}

// aubiopitch's voiced frames (MIDI note), each at the loudness centre of its window (seconds);
// empty when it cannot run.
std::vector<Frame> TrackWithAubio(const std::filesystem::path& wav,
                                  const std::filesystem::path& scratch) {
    std::vector<Frame> frames;
    const std::vector<float> x = Samples(wav, scratch / "voice.raw");
    const std::filesystem::path text = scratch / "pitch.txt";
    if (x.empty() ||
        !RunInto({"aubiopitch", "-i", wav.string(), "-p", "yinfft", "-u", "midi", "-l", "0.3", "-s",
                  "-50", "-H", std::to_string(kHop), "-B", std::to_string(kWindow)},
                 text))
        return frames;
    // Running sums of energy and of energy times position, for each window's centre.
    std::vector<double> energy(x.size() + 1, 0.0), moment(x.size() + 1, 0.0);
    for (size_t i = 0; i < x.size(); ++i) {
        const double e = static_cast<double>(x[i]) * x[i];
        energy[i + 1] = energy[i] + e;
        moment[i + 1] = moment[i] + e * static_cast<double>(i);
    }
    std::ifstream in(text);
    for (Frame f{}; in >> f.time >> f.midi;) {
        if (f.midi <= 0) continue;
        const auto hop = static_cast<size_t>(std::lround(f.time * kRate / kHop));
        const size_t end = std::min(x.size(), (hop + 1) * kHop);
        const size_t begin = end > kWindow ? end - kWindow : 0;
        const double e = energy[end] - energy[begin];
        if (e <= 0) continue;
        frames.push_back({(moment[end] - moment[begin]) / e / kRate, f.midi});
    }
    return frames;
}

struct NoteResult {
    std::string word;
    double start;
    double share;  // of its voiced frames within kCents of the note
};

std::vector<NoteResult> Measure(const nlohmann::json& notes, const std::vector<Frame>& frames) {
    std::vector<NoteResult> results;
    for (const auto& n : notes) {
        const double start = n.at("start"), end = start + n.at("seconds").get<double>();
        const double midi = n.at("midi");
        int voiced = 0, inTune = 0;
        for (const Frame& f : frames) {
            if (f.time < start || f.time >= end) continue;
            if (std::fabs(f.midi - midi) > kVoiceRange) continue;
            ++voiced;
            if (std::fabs(f.midi - midi) * 100 <= kCents) ++inTune;
        }
        results.push_back({n.at("word"), start, voiced ? static_cast<double>(inTune) / voiced : 0});
    }
    return results;
}

// Each scene's dry voice and its notes, as the build's bake wrote them beside the assets.
class SungPitch : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { scene = GetParam(); }
    std::string scene;
    const std::filesystem::path stems = FF_SONG_STEMS;
};

TEST_P(SungPitch, EveryNoteIsWithin25CentsForMostOfItsVoicedLength) {
    std::ifstream in(stems / ("notes_" + scene + ".json"));
    ASSERT_TRUE(in) << "the baker wrote no notes for " << scene;
    const auto notes = nlohmann::json::parse(in);
    ASSERT_FALSE(notes.empty());
    const test::ScratchDir scratch;
    const auto frames = TrackWithAubio(stems / ("voice_" + scene + ".wav"), scratch.Path());
    ASSERT_FALSE(frames.empty()) << "aubiopitch did not run";
    std::vector<NoteResult> results = Measure(notes, frames);
    for (const NoteResult& r : results)
        EXPECT_GE(r.share, kShare) << scene << ": \"" << r.word << "\" at " << r.start << " s";
    // The least in tune, for whoever works on the singer next.
    std::sort(results.begin(), results.end(),
              [](const NoteResult& a, const NoteResult& b) { return a.share < b.share; });
    for (size_t i = 0; i < std::min<size_t>(3, results.size()); ++i)
        std::cout << scene << ": \"" << results[i].word << "\" at " << results[i].start << " s, "
                  << std::lround(results[i].share * 100) << " % in tune\n";
}

// The notes the pitch is measured against are the cue sheet's: each line's first note starts
// on its cue, and no note runs past the next cue.
TEST_P(SungPitch, TheMeasuredNotesStartOnTheCueSheetsCues) {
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
// semitones higher as the sheet's tunes say; the test above measures that the voice is there.
TEST_P(SungPitch, TheChildrensVersesAreSungHigher) {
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
    for (const auto& [word, semitones] : higher.items()) {
        const auto* call = first(word, 0);
        ASSERT_TRUE(call) << scene << " sings no \"" << word << "\"";
        EXPECT_EQ(call->at("midi").get<int>(), daddy->at("midi").get<int>() + semitones.get<int>())
            << scene << ": " << word;
        const auto* answer = first("here", call->at("start"));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->at("midi").get<int>(),
                  daddysAnswer->at("midi").get<int>() + semitones.get<int>())
            << scene << ": the answer to " << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Rhymes, SungPitch,
                         ::testing::Values("rhyme", "rhymeFunkey", "rhymeEggBreak"));

}  // namespace
}  // namespace ff
