// The lullaby, played on sampled instruments.
#include "Lullaby.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "Instruments.h"

namespace ff::baker {

namespace {

constexpr double kBeat = 1.0;  // 60 beats a minute
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 3;
constexpr double kLoopSeconds = kBars * kBeatsPerBar * kBeat;
constexpr double kTail = 4;

struct Note {
    double beat;
    double beats;
    int midi;
};

// In F major: rocking down and back up, resting on F.
constexpr std::array<Note, 19> kMelody = {{
    {0, 2, 69},  {2, 1, 72},  {3, 2, 69},  {5, 1, 65},    {6, 1, 67},      {7, 1, 69},  {8, 1, 70},
    {9, 3, 69},  {12, 2, 72}, {14, 1, 74}, {15, 2, 72},   {17, 1, 69},     {18, 1, 67}, {19, 1, 69},
    {20, 1, 67}, {21, 1, 65}, {22, 1, 64}, {23, 0.5, 65}, {23.5, 0.5, 67},
}};
// Each bar's chord root (all major chords).
constexpr std::array<int, kBars> kRoots = {53, 53, 48, 53, 58, 53, 48, 53};

constexpr int kLead = 0, kPad = 1, kBass = 2;
constexpr int kCelesta = 8, kWarmPad = 89, kAcousticBass = 32;

}  // namespace

Sound Lullaby() {
    std::vector<MidiNote> notes;
    for (const Note& n : kMelody)
        notes.push_back({n.beat * kBeat, n.beats * kBeat * 0.98, kLead, n.midi + 12, 58});
    for (int bar = 0; bar < kBars; ++bar) {
        const double at = bar * kBeatsPerBar * kBeat;
        const int root = kRoots[static_cast<std::size_t>(bar)];
        for (int note : {root, root + 4, root + 7})
            notes.push_back({at, kBeatsPerBar * kBeat * 0.96, kPad, note, 34});
        notes.push_back({at, kBeat * 1.8, kBass, root - 12, 50});
    }
    Sound s = PlayNotes(notes, {{kLead, kCelesta}, {kPad, kWarmPad}, {kBass, kAcousticBass}},
                        kLoopSeconds, kTail);
    // Fold the ringing after the loop's end back onto its start, so it loops without a click.
    const std::size_t n = static_cast<std::size_t>(std::lround(kLoopSeconds * s.rate));
    for (std::size_t i = n; i < s.samples.size(); ++i) s.samples[i - n] += s.samples[i];
    if (s.samples.size() > n) s.samples.resize(n);
    return s;
}

}  // namespace ff::baker
