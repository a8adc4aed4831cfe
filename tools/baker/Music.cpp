// Music: a little tune of our own played on sampled instruments in D major, the key the rhyme
// is sung in, so a sung call over it is in its key; and the song mixer.
#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "Instruments.h"
#include "Synth.h"
#include "Voice.h"

namespace ff::baker {

namespace {

constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr int kKey = 2;        // semitones from C: D major
constexpr int kBars = 8;
constexpr double kPassSeconds = kBars * 4 * kBeat;

struct Note {
    double beat;   // from the start of the pass
    double beats;  // length
    int midi;
};

// The melody, written in C, bar by bar over C, G, Am, F, C, G, F-G, C; it is played kKey higher.
constexpr std::array<Note, 27> kMelody = {{
    {0, 1, 64},  {1, 1, 67},  {2, 1, 69},  {3, 1, 67},  {4, 1, 65},  {5, 1, 64},  {6, 2, 62},
    {8, 1, 60},  {9, 1, 64},  {10, 1, 69}, {11, 1, 67}, {12, 1, 69}, {13, 1, 67}, {14, 2, 65},
    {16, 1, 64}, {17, 1, 67}, {18, 1, 72}, {19, 1, 67}, {20, 1, 71}, {21, 1, 69}, {22, 2, 67},
    {24, 1, 69}, {25, 1, 65}, {26, 1, 71}, {27, 1, 67}, {28, 4, 72},
}};

// Chord roots (MIDI) per half bar; the chord tones are root, third and fifth.
constexpr std::array<int, 16> kRoots = {48, 48, 43, 43, 45, 45, 41, 41,
                                        48, 48, 43, 43, 41, 43, 48, 48};
constexpr std::array<bool, 16> kMinor = {false, false, false, false, true,  true,  false, false,
                                         false, false, false, false, false, false, false, false};

// Channels and General MIDI programs of the loop's band.
constexpr int kLeadChannel = 0, kBass = 1, kChords = 2, kSecondLead = 3;
constexpr int kGlockenspiel = 9, kAcousticBass = 32, kPiano = 0, kMarimba = 12;
constexpr int kKick = 36, kSideStick = 37, kTambourine = 54;
// Seconds after the loop's end for the last notes and the room to ring out.
constexpr double kTail = 3;

// One pass of the tune through its eight bars: which instrument leads and how, and how much
// of the band plays. The passes differ so the loop does not sound the same every 16 s, and
// one of them is a quiet breath with no drums.
struct Pass {
    int lead;          // channel of the melody
    int octave;        // semitones the melody is moved
    int leadVelocity;  // 0: no melody
    bool splitNotes;   // beat-long notes played as two repeated halves
    bool drums;
    bool tambourine;
    int chordVelocity;
};

constexpr std::array<Pass, 4> kPasses = {{
    {kLeadChannel, 12, 85, false, true, true, 45},
    {kSecondLead, 0, 90, true, true, false, 40},
    {kLeadChannel, 12, 60, false, false, false, 38},
    {kSecondLead, 12, 80, false, true, true, 45},
}};

// The menu's loop: the first two passes, at half the rate, so the menu's music costs a tablet
// no more to fetch before the first screen than one pass at the full rate.
constexpr std::size_t kMenuPasses = 2;
constexpr int kMenuRate = 22050;

double At(double beat) {
    return beat * kBeat;
}

void Melody(std::vector<MidiNote>& notes, const Pass& pass, double from) {
    if (pass.leadVelocity == 0) return;
    for (const Note& n : kMelody) {
        const int key = n.midi + pass.octave + kKey;
        if (pass.splitNotes && n.beats == 1) {
            for (double half : {0.0, 0.5})
                notes.push_back({from + At(n.beat + half), At(0.45), pass.lead, key,
                                 pass.leadVelocity - (half > 0 ? 15 : 0)});
            continue;
        }
        notes.push_back({from + At(n.beat), At(n.beats) * 0.95, pass.lead, key, pass.leadVelocity});
    }
}

void BassAndChords(std::vector<MidiNote>& notes, const Pass& pass, double from) {
    for (int half = 0; half < 16; ++half) {
        double beat = half * 2.0;
        int root = kRoots[static_cast<size_t>(half)] + kKey;
        notes.push_back({from + At(beat), At(1.8), kBass, root - 12, 90});
        int third = root + (kMinor[static_cast<size_t>(half)] ? 3 : 4);
        for (int note : {root + 12, third + 12, root + 19})
            notes.push_back({from + At(beat + 1), At(0.9), kChords, note, pass.chordVelocity});
    }
}

void Drums(std::vector<MidiNote>& notes, const Pass& pass, double from) {
    if (!pass.drums) return;
    for (int beat = 0; beat < kBars * 4; ++beat) {
        notes.push_back(
            {from + At(beat), 0.1, kDrumChannel, beat % 2 == 0 ? kKick : kSideStick, 65});
        if (pass.tambourine)
            notes.push_back({from + At(beat + 0.5), 0.1, kDrumChannel, kTambourine, 30});
    }
}

// Folds everything after the loop's end back onto its start.
void WrapTails(Sound& s, double loopSeconds) {
    size_t n = static_cast<size_t>(std::lround(loopSeconds * s.rate));
    for (size_t i = n; i < s.samples.size(); ++i) s.samples[i - n] += s.samples[i];
    s.samples.resize(n);
}

// A loop at another rate that still joins without a click: resampled between copies of
// itself, so the filter sees the loop's own end before its start and its start after its end.
Sound ResampleLoop(const Sound& loop, int rate) {
    Sound tiled = loop;
    tiled.samples.clear();
    for (int copy = 0; copy < 3; ++copy)
        tiled.samples.insert(tiled.samples.end(), loop.samples.begin(), loop.samples.end());
    Sound resampled = Resample(tiled, rate);
    const auto length = static_cast<std::ptrdiff_t>(
        std::lround(static_cast<double>(loop.samples.size()) * rate / loop.rate));
    Sound middle;
    middle.rate = rate;
    const auto from =
        std::min<std::ptrdiff_t>(length, static_cast<std::ptrdiff_t>(resampled.samples.size()));
    const auto to = std::min<std::ptrdiff_t>(from + length,
                                             static_cast<std::ptrdiff_t>(resampled.samples.size()));
    middle.samples.assign(resampled.samples.begin() + from, resampled.samples.begin() + to);
    return middle;
}

// How strongly a voice is sounding at each sample: fast attack, slow release.
std::vector<float> VoiceEnvelope(const Sound& voices) {
    std::vector<float> env(voices.samples.size());
    float level = 0;
    float attack = 1.0f - std::exp(-1.0f / (0.02f * voices.rate));
    float release = 1.0f - std::exp(-1.0f / (0.35f * voices.rate));
    for (size_t i = 0; i < env.size(); ++i) {
        float v = std::fabs(voices.samples[i]);
        level += (v > level ? attack : release) * (v - level);
        env[i] = std::min(1.0f, level * 5.0f);
    }
    return env;
}

const char* const kMemberNames[5] = {"dad", "mom", "bro", "sis", "baby"};
const char* const kCalledNames[5] = {"Daddy", "Mommy", "Brother", "Sister", "Baby"};
constexpr const char* kAnswer = "Here I am, here I am, how do you do?";

void SpeakAndSave(AssetLog& log, const std::string& text, const std::string& name) {
    if (auto clip = Speak(text)) log.SaveSound(*clip, name);
}

// The instrumental loop, and the answer the scenes play on their own (their calls are sung:
// SungCalls.cpp).
void BakeVoices(AssetLog& log) {
    log.SaveSound(Instrumental(), "music/instrumental");
    log.SaveSoundAtOwnRate(ResampleLoop(Instrumental(kMenuPasses), kMenuRate), "music/menu");
    if (!VoiceAvailable()) {
        std::cout << "ff_baker: festival or its voice is not installed: skipping the voice "
                     "clips\n";
        return;
    }
    SpeakAndSave(log, kAnswer, "voice/answer");
}

}  // namespace

Sound Instrumental(std::size_t passes) {
    passes = std::clamp<std::size_t>(passes, 1, kPasses.size());
    const double loopSeconds = kPassSeconds * static_cast<double>(passes);
    std::vector<MidiNote> notes;
    for (size_t i = 0; i < passes; ++i) {
        const double from = static_cast<double>(i) * kPassSeconds;
        Melody(notes, kPasses[i], from);
        BassAndChords(notes, kPasses[i], from);
        Drums(notes, kPasses[i], from);
    }
    Sound s = PlayNotes(notes,
                        {{kLeadChannel, kGlockenspiel},
                         {kBass, kAcousticBass},
                         {kChords, kPiano},
                         {kSecondLead, kMarimba}},
                        loopSeconds, kTail);
    WrapTails(s, loopSeconds);
    Normalise(s, 0.85f);
    return s;
}

Sound MixSong(const Sound& bed, const std::vector<TimedClip>& clips, double seconds) {
    Sound music;
    music.rate = bed.rate;
    Extend(music, seconds);
    for (double t = 0; t < seconds && !bed.samples.empty(); t += bed.Seconds())
        MixInto(music, bed, t, 1.0);
    Sound voices;
    voices.rate = bed.rate;
    Extend(voices, seconds);
    for (const TimedClip& c : clips)
        if (c.clip && !c.clip->samples.empty()) MixInto(voices, *c.clip, c.time, 1.0);
    size_t n = static_cast<size_t>(std::lround(seconds * bed.rate));
    music.samples.resize(n);
    voices.samples.resize(n);
    std::vector<float> duck = VoiceEnvelope(voices);
    Sound song;
    song.rate = bed.rate;
    song.samples.resize(n);
    for (size_t i = 0; i < n; ++i)
        song.samples[i] =
            music.samples[i] * 0.42f * (1.0f - 0.55f * duck[i]) + voices.samples[i] * 0.9f;
    // A short fade at the very end avoids a click when the clip stops.
    size_t fade = std::min(n, static_cast<size_t>(bed.rate * 1.5));
    for (size_t i = 0; i < fade; ++i) song.samples[n - 1 - i] *= static_cast<float>(i) / fade;
    Normalise(song, 0.9f);
    return song;
}

TaskList MusicTasks() {
    TaskList t;
    t.push_back({"music/instrumental", BakeVoices});
    for (int i = 0; i < 5; ++i) {
        std::string member = kMemberNames[i];
        std::string called = kCalledNames[i];
        t.push_back({"voice/name_" + member, [member, called](AssetLog& log) {
                         std::string lower = called;
                         lower[0] = static_cast<char>(std::tolower(lower[0]));
                         SpeakAndSave(log, lower, "voice/name_" + member);
                     }});
    }
    const std::array<const char*, 5> praise = {"Well done!", "Great job!", "Yay!", "Super!",
                                               "You did it!"};
    for (size_t i = 0; i < praise.size(); ++i) {
        std::string name = "voice/appreciation_" + std::to_string(i + 1);
        const char* text = praise[i];
        t.push_back({name, [name, text](AssetLog& log) { SpeakAndSave(log, text, name); }});
    }
    return t;
}

}  // namespace ff::baker
