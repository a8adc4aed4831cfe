// The crack is a few very short clicks of bandpassed noise, the way a shell
// gives in several places at once; the clear tones after it keep it friendly.
#include "EggSounds.h"

#include <cmath>
#include <numbers>

#include "Prng.h"
#include "Synth.h"

namespace ff::baker {

namespace {

size_t At(const Sound& s, double seconds) {
    return static_cast<size_t>(std::max(0.0, std::round(seconds * s.rate)));
}

// One snap of the shell: a click with a fast, bright decay.
void AddSnap(Sound& s, double start, double volume, double decay, Prng& rng) {
    Extend(s, start + 0.06);
    const size_t first = At(s, start), count = At(s, 0.05);
    double low = 0, band = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / s.rate;
        low += 0.7 * (rng.Uniform(-1, 1) - low);
        band += 0.35 * (low - band);
        s.samples[first + i] += static_cast<float>(volume * std::exp(-t * decay) * (low - band));
    }
}

}  // namespace

Sound EggCrack() {
    Sound s;
    Prng rng(SeedFrom("play/egg_crack"));
    AddSnap(s, 0.0, 1.0, 160, rng);
    AddSnap(s, 0.035, 0.7, 200, rng);
    AddSnap(s, 0.06, 0.5, 260, rng);
    AddSnap(s, 0.11, 0.35, 300, rng);
    // "Ta-da": a rising third on a soft bell.
    AddTone(s, 0.14, 0.3, NoteFrequency(84), 0.25, 0.15, 10);  // C6
    AddTone(s, 0.24, 0.35, NoteFrequency(88), 0.25, 0.15, 8);  // E6
    Extend(s, 0.6);
    Normalise(s, 0.8f);
    return s;
}

Sound EggFalling() {
    Sound s;
    Extend(s, 0.62);
    // The whistle: a sine falling from G6 to C6 with a light vibrato.
    const size_t count = At(s, 0.45);
    const double f0 = NoteFrequency(91), f1 = NoteFrequency(84);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(count);
        const double t = static_cast<double>(i) / s.rate;
        const double f =
            f0 * std::pow(f1 / f0, u) * (1 + 0.012 * std::sin(2 * std::numbers::pi * 9 * t));
        phase += 2 * std::numbers::pi * f / s.rate;
        const double env = std::min(1.0, u / 0.08) * (1 - 0.5 * u);
        s.samples[i] += static_cast<float>(0.35 * env * std::sin(phase));
    }
    // The landing: a little bump.
    AddKick(s, 0.46, 0.5);
    Normalise(s, 0.7f);
    return s;
}

}  // namespace ff::baker
