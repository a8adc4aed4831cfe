// Each instrument is a function of one phrase; the phrase turns its beats into seconds, so the
// instruments never see the tempo changes between phrases. The notes are played by FluidSynth
// on General MIDI instruments: a bright band a toddler likes, different for each style.
#include "SongBed.h"

#include <array>
#include <cmath>

#include "Instruments.h"
#include "Synth.h"

namespace ff::baker {

namespace {

// Channels of the band.
constexpr int kBass = 0, kChords = 1, kLead = 2;
// General MIDI percussion keys.
constexpr int kKick = 36, kSideStick = 37, kClap = 39, kClosedHat = 42, kTambourine = 54,
              kShaker = 70, kWoodBlock = 76;

struct Instruments {
    int bass, chords, lead;
};

Instruments InstrumentsOf(BandStyle style) {
    switch (style) {
        case BandStyle::Funky:
            return {33, 4, 13};  // fingered bass, electric piano, xylophone
        case BandStyle::Bouncy:
            return {32, 12, 10};  // acoustic bass, marimba, music box
        case BandStyle::Plain:
            break;
    }
    return {32, 0, 9};  // acoustic bass, piano, glockenspiel
}

// Places notes of one phrase in the song.
struct Player {
    std::vector<MidiNote>& notes;
    const Phrase& phrase;

    double At(double beat) const { return phrase.start + beat * phrase.beatSeconds; }
    double Length(double beats) const { return beats * phrase.beatSeconds; }
    void Note(int channel, double beat, double beats, int key, int velocity) const {
        notes.push_back({At(beat), Length(beats), channel, key, velocity});
    }
    void Drum(double beat, int key, int velocity) const {
        notes.push_back({At(beat), 0.1, kDrumChannel, key, velocity});
    }
};

std::array<int, 3> Triad(const Chord& c) {
    int root = c.root + 12;
    return {root, root + (c.minor ? 3 : 4), root + 7};
}

void Bass(const Player& p, BandStyle style) {
    for (size_t i = 0; i < p.phrase.tune.chords.size(); ++i) {
        double b = 2.0 * static_cast<double>(i);
        int root = p.phrase.tune.chords[i].root;
        switch (style) {
            case BandStyle::Plain:
                p.Note(kBass, b, 0.9, root, 90);
                p.Note(kBass, b + 1, 0.9, root + 7, 75);
                break;
            case BandStyle::Funky:
                p.Note(kBass, b, 0.45, root, 95);
                p.Note(kBass, b + 0.75, 0.25, root + 12, 75);
                p.Note(kBass, b + 1.5, 0.45, root, 85);
                break;
            case BandStyle::Bouncy:
                p.Note(kBass, b, 0.5, root, 90);
                p.Note(kBass, b + 1, 0.5, root + 7, 80);
                break;
        }
    }
}

void Chords(const Player& p, BandStyle style) {
    for (size_t i = 0; i < p.phrase.tune.chords.size(); ++i) {
        double b = 2.0 * static_cast<double>(i);
        auto notes = Triad(p.phrase.tune.chords[i]);
        for (size_t k = 0; k < notes.size(); ++k) {
            int n = notes[k];
            switch (style) {
                case BandStyle::Plain:
                    p.Note(kChords, b, 0.9, n, 50);
                    p.Note(kChords, b + 1, 0.8, n, 42);
                    break;
                case BandStyle::Funky:
                    p.Note(kChords, b + 0.5, 0.25, n, 60);
                    p.Note(kChords, b + 1.5, 0.25, n, 55);
                    break;
                case BandStyle::Bouncy:
                    // The marimba climbs the chord in eighths.
                    p.Note(kChords, b + 0.5 * static_cast<double>(k), 0.5, n + 12, 70);
                    if (k == 0) p.Note(kChords, b + 1.5, 0.5, n + 24, 60);
                    break;
            }
        }
    }
}

void Drums(const Player& p, BandStyle style) {
    for (int beat = 0; beat < p.phrase.beats; ++beat) {
        double b = beat;
        bool even = beat % 2 == 0;
        switch (style) {
            case BandStyle::Plain:
                if (even) p.Drum(b, kKick, 70);
                if (!even) p.Drum(b, kSideStick, 60);
                p.Drum(b + 0.5, kTambourine, 35);
                break;
            case BandStyle::Funky:
                if (even) p.Drum(b, kKick, 80);
                if (!even) p.Drum(b, kClap, 70);
                if (beat % 4 == 1) p.Drum(b + 0.75, kKick, 55);
                for (double s : {0.0, 0.25, 0.5, 0.75})
                    p.Drum(b + s, kClosedHat, s == 0.5 ? 50 : 30);
                break;
            case BandStyle::Bouncy:
                if (even) p.Drum(b, kKick, 65);
                if (!even) p.Drum(b, kWoodBlock, 70);
                p.Drum(b + 0.5, kShaker, 40);
                break;
        }
    }
}

// The lead doubles the singer an octave up, softly, and plays out where nobody sings.
void Lead(const Player& p) {
    for (const SungNote& n : p.phrase.tune.sung) p.Note(kLead, n.beat, n.beats, n.midi + 12, 38);
    for (const SungNote& n : p.phrase.tune.played) p.Note(kLead, n.beat, n.beats, n.midi + 12, 80);
}

}  // namespace

BandStyle BandStyleFor(const std::string& scene) {
    if (scene == "rhymeFunkey") return BandStyle::Funky;
    if (scene == "rhymeEggBreak") return BandStyle::Bouncy;
    return BandStyle::Plain;
}

Sound PlayBand(const std::vector<Phrase>& phrases, double seconds, BandStyle style) {
    std::vector<MidiNote> notes;
    for (const Phrase& phrase : phrases) {
        Player p{notes, phrase};
        Bass(p, style);
        Chords(p, style);
        Drums(p, style);
        Lead(p);
    }
    const Instruments band = InstrumentsOf(style);
    Sound song =
        PlayNotes(notes, {{kBass, band.bass}, {kChords, band.chords}, {kLead, band.lead}}, seconds);
    Normalise(song, 0.85f);
    return song;
}

}  // namespace ff::baker
