// Each instrument is a function of one phrase; the phrase turns its beats into seconds, so the
// instruments never see the tempo changes between phrases.
#include "SongBed.h"

#include <array>
#include <cmath>

#include "Prng.h"
#include "Synth.h"

namespace ff::baker {

namespace {

// Places notes of one phrase in the song.
struct Player {
    Sound& song;
    const Phrase& phrase;

    double At(double beat) const { return phrase.start + beat * phrase.beatSeconds; }
    double Length(double beats) const { return beats * phrase.beatSeconds; }
    void Tone(double beat, double beats, int midi, double volume, double brightness,
              double decay) const {
        AddTone(song, At(beat), Length(beats), NoteFrequency(midi), volume, brightness, decay);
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
                p.Tone(b, 0.9, root, 0.34, 0.6, 2.0);
                p.Tone(b + 1, 0.9, root + 7, 0.26, 0.6, 2.0);
                break;
            case BandStyle::Funky:
                p.Tone(b, 0.45, root, 0.36, 0.9, 3.0);
                p.Tone(b + 0.75, 0.25, root + 12, 0.24, 0.9, 6.0);
                p.Tone(b + 1.5, 0.45, root, 0.3, 0.9, 3.0);
                break;
            case BandStyle::Bouncy:
                p.Tone(b, 0.6, root, 0.34, 0.4, 5.0);
                p.Tone(b + 1, 0.6, root + 7, 0.28, 0.4, 5.0);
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
                    p.Tone(b, 2, n, 0.035, 0.2, 0.8);
                    p.Tone(b + 1, 0.8, n, 0.06, 0.5, 4);
                    break;
                case BandStyle::Funky:
                    p.Tone(b + 0.5, 0.2, n, 0.08, 0.8, 9);
                    p.Tone(b + 1.5, 0.2, n, 0.07, 0.8, 9);
                    break;
                case BandStyle::Bouncy:
                    // A marimba climbing the chord in eighths.
                    p.Tone(b + 0.5 * static_cast<double>(k), 0.5, n + 12, 0.09, 0.1, 7);
                    if (k == 0) p.Tone(b + 1.5, 0.5, n + 24, 0.07, 0.1, 7);
                    break;
            }
        }
    }
}

void Clap(const Player& p, double beat, double volume, Prng& rng) {
    for (double flam : {0.0, 0.012, 0.024})
        AddNoiseHit(p.song, p.At(beat) + flam, 0.12, volume, rng);
}

void Drums(const Player& p, BandStyle style, Prng& rng) {
    for (int beat = 0; beat < p.phrase.beats; ++beat) {
        double b = beat;
        bool even = beat % 2 == 0;
        switch (style) {
            case BandStyle::Plain:
                if (even) AddKick(p.song, p.At(b), 0.45);
                if (!even) AddNoiseHit(p.song, p.At(b), 0.14, 0.26, rng);
                AddNoiseHit(p.song, p.At(b + 0.5), 0.06, 0.11, rng);
                break;
            case BandStyle::Funky:
                if (even) AddKick(p.song, p.At(b), 0.5);
                if (!even) Clap(p, b, 0.17, rng);
                if (beat % 4 == 1) AddKick(p.song, p.At(b + 0.75), 0.35);
                for (double s : {0.0, 0.25, 0.5, 0.75})
                    AddNoiseHit(p.song, p.At(b + s), 0.04, s == 0.5 ? 0.12 : 0.07, rng);
                break;
            case BandStyle::Bouncy:
                if (even) AddKick(p.song, p.At(b), 0.42);
                if (!even) AddSweep(p.song, p.At(b), 0.07, 1250, 1050, 0.22);
                AddNoiseHit(p.song, p.At(b + 0.5), 0.05, 0.08, rng);
                break;
        }
    }
}

// A soft flute an octave above the singer, a little louder where it plays alone.
void Lead(const Player& p) {
    for (const SungNote& n : p.phrase.tune.sung)
        p.Tone(n.beat, n.beats, n.midi + 12, 0.1, 0.15, 1.5);
    for (const SungNote& n : p.phrase.tune.played)
        p.Tone(n.beat, n.beats, n.midi + 12, 0.22, 0.3, 1.8);
}

}  // namespace

BandStyle BandStyleFor(const std::string& scene) {
    if (scene == "rhymeFunkey") return BandStyle::Funky;
    if (scene == "rhymeEggBreak") return BandStyle::Bouncy;
    return BandStyle::Plain;
}

Sound PlayBand(const std::vector<Phrase>& phrases, double seconds, BandStyle style,
               const std::string& seed) {
    Sound song;
    Prng rng(SeedFrom(seed.c_str()));
    for (const Phrase& phrase : phrases) {
        Player p{song, phrase};
        Bass(p, style);
        Chords(p, style);
        Drums(p, style, rng);
        Lead(p);
    }
    Extend(song, seconds);
    song.samples.resize(static_cast<size_t>(std::lround(seconds * song.rate)));
    Normalise(song, 0.85f);
    return song;
}

}  // namespace ff::baker
