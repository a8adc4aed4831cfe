// The giggle is additive synthesis: harmonics of a gliding pitch, each weighted by how close
// it lies to the formants of "ee", which is what makes a tone sound like a voice.
#include "PlaySounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "Prng.h"
#include "Synth.h"
#include "Voice.h"

namespace ff::baker {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Formant {
    double hz, width, gain;
};

// A child's "ee": a low first formant and high second and third.
constexpr std::array<Formant, 3> kEe = {{{420, 120, 1.0}, {2700, 300, 0.5}, {3500, 400, 0.3}}};

double FormantGain(double hz) {
    double g = 0;
    for (const Formant& f : kEe) {
        double d = (hz - f.hz) / f.width;
        g += f.gain / (1 + d * d);
    }
    return g;
}

size_t Samples(const Sound& s, double seconds) {
    return static_cast<size_t>(std::max(0.0, std::round(seconds * s.rate)));
}

// One "hee": a breath of noise, then the vowel gliding from f0 to f1.
void AddHee(Sound& s, double start, double seconds, double f0, double f1, double volume,
            Prng& rng) {
    AddNoiseHit(s, start, 0.03, volume * 0.25, rng);
    Extend(s, start + seconds + 0.02);
    size_t first = Samples(s, start + 0.015), count = Samples(s, seconds);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        double u = static_cast<double>(i) / static_cast<double>(count);
        double f = f0 + (f1 - f0) * u;
        phase += kTwoPi * f / s.rate;
        double env = std::sin(std::numbers::pi * u);
        double v = 0;
        for (int k = 1; k * f < 5000; ++k) v += FormantGain(k * f) * std::sin(k * phase) / k;
        s.samples[first + i] += static_cast<float>(volume * env * env * v);
    }
}

// A clap: a short bright burst, a little different every time.
void AddClap(Sound& s, double start, double volume, Prng& rng) {
    Extend(s, start + 0.08);
    size_t first = Samples(s, start), count = Samples(s, 0.07);
    double low = 0, band = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / s.rate;
        double white = rng.Uniform(-1, 1);
        // Two one-pole filters make a band around 1-2 kHz, where hands clap.
        low += 0.45 * (white - low);
        band += 0.2 * (low - band);
        s.samples[first + i] += static_cast<float>(volume * std::exp(-t * 60) * (low - band) * 2);
    }
}

// Speeds a clip up, raising its pitch: grown voices become children's.
Sound Faster(const Sound& clip, double ratio) {
    Sound out;
    out.rate = clip.rate;
    if (clip.samples.size() < 2) return out;
    double last = static_cast<double>(clip.samples.size() - 1);
    for (double x = 0; x < last; x += ratio) {
        size_t k = static_cast<size_t>(x);
        double f = x - static_cast<double>(k);
        out.samples.push_back(
            static_cast<float>(clip.samples[k] + (clip.samples[k + 1] - clip.samples[k]) * f));
    }
    return out;
}

struct Child {
    const char* voice;
    int pitch, rate;
    double speed, at, gain;
};

constexpr std::array<Child, 5> kChildren = {{
    {"en-us+f1", 85, 170, 1.25, 0.00, 0.9},
    {"en-us+f2", 95, 185, 1.3, 0.06, 0.8},
    {"en-us+f4", 80, 160, 1.2, 0.11, 0.75},
    {"en-us+f5", 90, 175, 1.35, 0.03, 0.7},
    {"en-us+m3", 99, 165, 1.45, 0.09, 0.6},
}};

}  // namespace

Sound Cheer() {
    Sound s;
    Prng rng(SeedFrom("play/cheer"));
    for (const Child& c : kChildren) {
        VoiceSettings settings{c.voice, c.rate, c.pitch};
        if (auto hooray = Speak("Hooray!", settings))
            MixInto(s, Faster(*hooray, c.speed), 0.05 + c.at, c.gain * 0.7);
    }
    // Two of them cannot stop and shout again.
    for (size_t i : {0u, 3u}) {
        const Child& c = kChildren[i];
        VoiceSettings settings{c.voice, c.rate + 20, c.pitch};
        if (auto yay = Speak("Yay!", settings))
            MixInto(s, Faster(*yay, c.speed), 0.95 + c.at * 2, c.gain * 0.6);
    }
    // Claps from a dozen pairs of hands, thinning out towards the end.
    for (int hand = 0; hand < 12; ++hand) {
        double t = rng.Uniform(0, 0.12);
        double gap = rng.Uniform(0.16, 0.24);
        for (; t < 2.0; t += gap * rng.Uniform(0.9, 1.1))
            AddClap(s, t, rng.Uniform(0.2, 0.35) * (t < 1.4 ? 1.0 : (2.0 - t) / 0.6), rng);
    }
    Extend(s, 2.2);
    size_t fade = Samples(s, 0.3);
    for (size_t i = 0; i < fade && i < s.samples.size(); ++i)
        s.samples[s.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    Normalise(s, 0.9f);
    return s;
}

Sound Giggle() {
    Sound s;
    Prng rng(SeedFrom("play/sun_giggle"));
    double t = 0, pitch = 640;
    for (int i = 0; i < 6; ++i) {
        double length = i == 5 ? 0.12 : 0.075;
        AddHee(s, t, length, pitch, pitch * (i == 5 ? 0.85 : 1.06), 0.5, rng);
        t += length + 0.045;
        pitch *= 0.95;
    }
    Extend(s, t + 0.05);
    Normalise(s, 0.8f);
    return s;
}

Sound Puff() {
    Sound s;
    Prng rng(SeedFrom("play/cloud_puff"));
    const double seconds = 0.55;
    Extend(s, seconds);
    double low = 0, lower = 0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        double t = static_cast<double>(i) / s.rate;
        double env = std::min(1.0, t / 0.05) * std::exp(-t * 7);
        low += 0.12 * (rng.Uniform(-1, 1) - low);
        lower += 0.3 * (low - lower);
        s.samples[i] = static_cast<float>(env * lower * 3);
    }
    AddSweep(s, 0, 0.35, 320, 170, 0.12);
    Normalise(s, 0.7f);
    return s;
}

Sound Pop() {
    Sound s;
    AddSweep(s, 0, 0.045, 320, 1200, 0.8);
    AddTone(s, 0.03, 0.35, NoteFrequency(88), 0.35, 0.2, 9);  // E6
    AddTone(s, 0.06, 0.3, NoteFrequency(95), 0.22, 0.1, 11);  // B6
    Extend(s, 0.4);
    Normalise(s, 0.75f);
    return s;
}

}  // namespace ff::baker
