// The sung voices the baker wrote beside the assets (each dry voice and the notes it sings),
// read and measured by programs other than the baker's own: sox reads the samples and aubio
// tracks the pitch, so a fault of the baker's pitch tracker cannot hide one of its singing.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunQuietly.h"

namespace ff::test {

// The sung files: the three rhyme songs and the calls the play scenes sing alone.
inline constexpr std::array<const char*, 13> kSungStems = {
    "rhyme",     "rhymeFunkey", "rhymeEggBreak", "line_dad",  "line_mom",  "line_bro",  "line_sis",
    "line_baby", "where_dad",   "where_mom",     "where_bro", "where_sis", "where_baby"};

struct PitchFrame {
    double time;  // seconds, the loudness centre of the samples the frame looked at
    double midi;
};

struct SungNoteAt {
    std::string word;
    double start, seconds;
    int midi;
};

inline constexpr int kAubioHop = 256, kAubioWindow = 2048, kAubioRate = 44100;

// The notes a stem sings, as the baker wrote them; empty when there is no such file.
inline std::vector<SungNoteAt> ReadSungNotes(const std::filesystem::path& file) {
    std::vector<SungNoteAt> notes;
    std::ifstream in(file);
    if (!in) return notes;
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_array()) return notes;
    for (const auto& n : doc)
        notes.push_back({n.at("word"), n.at("start"), n.at("seconds"), n.at("midi")});
    return notes;
}

// The clip's samples, as sox reads them (32-bit floats); empty when sox cannot run.
inline std::vector<float> ReadSamples(const std::filesystem::path& wav,
                                      const std::filesystem::path& raw) {
    std::vector<float> x;
    if (RunWithOutput({"sox", wav.string(), "-t", "f32", raw.string()}, "/dev/null") != 0) return x;
    std::ifstream in(raw, std::ios::binary);
    for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) x.push_back(v);
    return x;
}

// How aubio reads a clip: its rate, and the hop and window of its frames, in samples.
struct AubioFraming {
    int rate = kAubioRate;
    int hop = kAubioHop;
    int window = kAubioWindow;
};

// aubiopitch's voiced frames (MIDI note) of a clip of samples `x`, each placed at the loudness
// centre of its window: aubio stamps a frame with its newest hop while its window reaches a
// window's length back, so by its stamp alone a word's first frames would fall in the note
// before. A frame is voiced where aubio finds a period at its documented tolerance. Empty when
// aubio cannot run.
inline std::vector<PitchFrame> TrackWithAubio(const std::filesystem::path& wav,
                                              const std::vector<float>& x,
                                              const std::filesystem::path& text,
                                              AubioFraming framing = {}) {
    std::vector<PitchFrame> frames;
    const auto hopSize = static_cast<size_t>(framing.hop);
    const auto windowSize = static_cast<size_t>(framing.window);
    if (x.empty() || RunWithOutput({"aubiopitch", "-i", wav.string(), "-p", "yinfft", "-u", "midi",
                                    "-l", "0.3", "-s", "-50", "-H", std::to_string(framing.hop),
                                    "-B", std::to_string(framing.window)},
                                   text.string()) != 0)
        return frames;
    // Running sums of energy and of energy times position, for each window's centre.
    std::vector<double> energy(x.size() + 1, 0.0), moment(x.size() + 1, 0.0);
    for (size_t i = 0; i < x.size(); ++i) {
        const double e = static_cast<double>(x[i]) * x[i];
        energy[i + 1] = energy[i] + e;
        moment[i + 1] = moment[i] + e * static_cast<double>(i);
    }
    std::ifstream in(text);
    for (PitchFrame f{}; in >> f.time >> f.midi;) {
        if (f.midi <= 0) continue;
        const auto hop = static_cast<size_t>(std::lround(f.time * framing.rate / framing.hop));
        const size_t end = std::min(x.size(), (hop + 1) * hopSize);
        const size_t begin = end > windowSize ? end - windowSize : 0;
        const double e = energy[end] - energy[begin];
        if (e <= 0) continue;
        frames.push_back({(moment[end] - moment[begin]) / e / framing.rate, f.midi});
    }
    return frames;
}

// Readings further than this from the note are the tracker's octave slips on consonants and
// breath, not the voice.
inline constexpr double kVoiceRange = 12;  // semitones

// The frames of a note from `from` seconds after its start to `to` seconds after it, in cents
// from the note, the tracker's slips left out.
inline std::vector<PitchFrame> CentsOfNote(const SungNoteAt& note,
                                           const std::vector<PitchFrame>& frames, double from,
                                           double to) {
    std::vector<PitchFrame> cents;
    for (const PitchFrame& f : frames) {
        if (f.time < note.start + from || f.time >= note.start + to) continue;
        if (std::fabs(f.midi - note.midi) > kVoiceRange) continue;
        cents.push_back({f.time - note.start, (f.midi - note.midi) * 100});
    }
    return cents;
}

// One sung stem, read and tracked once.
struct SungStem {
    std::vector<SungNoteAt> notes;
    std::vector<float> samples;
    std::vector<PitchFrame> frames;
};

inline SungStem ReadSungStem(const std::filesystem::path& stems, const std::string& name,
                             const std::filesystem::path& scratch) {
    SungStem stem;
    stem.notes = ReadSungNotes(stems / ("notes_" + name + ".json"));
    const std::filesystem::path wav = stems / ("voice_" + name + ".wav");
    stem.samples = ReadSamples(wav, scratch / "voice.raw");
    stem.frames = TrackWithAubio(wav, stem.samples, scratch / "pitch.txt");
    return stem;
}

}  // namespace ff::test
