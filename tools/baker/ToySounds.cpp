// Pops and splats are shaped noise: a filtered burst with a fast decay, with a
// tone or a sweep on top that gives each its character.
#include "ToySounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "PlaySounds.h"
#include "Prng.h"
#include "Synth.h"

namespace ff::baker {

namespace {

// Noise through a one-pole low-pass, decaying at `decay` per second.
void AddBurst(Sound& s, double start, double seconds, double volume, double smooth, double decay,
              Prng& rng) {
    // The burst is added onto existing samples, so the buffer has to reach its end first; the loop
    // stops at the buffer's end as well.
    Extend(s, start + seconds);
    const auto first = static_cast<std::size_t>(start * s.rate);
    const auto count = static_cast<std::size_t>(seconds * s.rate);
    double low = 0;
    for (std::size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
        const double t = static_cast<double>(i) / s.rate;
        // Each step moves `low` the fraction `smooth` of the way to a new noise value, so a small
        // fraction sounds dull (0.18 in the splash) and one near 1 stays crisp (0.95 in the egg's
        // cracks).
        low += smooth * (rng.Uniform(-1, 1) - low);
        s.samples[first + i] += static_cast<float>(volume * std::exp(-t * decay) * low);
    }
}

}  // namespace

Sound BalloonPop(int variant) {
    const int v = std::clamp(variant, 1, 3);
    Sound s;
    Prng rng(SeedFrom("toys/balloon_pop", static_cast<std::uint64_t>(v)));
    // Variants 1, 2 and 3 get a smoothing of 0.75, 0.6 and 0.45, so each pop is duller than the
    // one before.
    AddBurst(s, 0, 0.18, 1.0, 0.9 - 0.15 * v, 38, rng);
    AddKick(s, 0, 0.5);
    // The squeak drops to 260 from 1400, 950 or 800, by variant.
    AddSweep(s, 0.01, 0.12, 900.0 / v + 500, 260, 0.25);
    AddTone(s, 0.05, 0.3, NoteFrequency(84 - 3 * v), 0.18, 0.3, 10);
    Extend(s, 0.4);
    Normalise(s, 0.85f);
    return s;
}

Sound FruitSplash(int variant) {
    const int v = std::clamp(variant, 1, 3);
    Sound s;
    Prng rng(SeedFrom("toys/fruit_splash", static_cast<std::uint64_t>(v)));
    AddBurst(s, 0, 0.35, 0.9, 0.18, 11, rng);
    AddSweep(s, 0, 0.16, 520 + 60.0 * v, 140, 0.5);
    for (int i = 0; i < 4; ++i) {
        // The random part is shorter than the 0.07 s spacing, so the blips keep their order; the
        // last starts by 0.36 s.
        const double at = 0.12 + i * 0.07 + rng.Uniform(0, 0.03);
        const double f = rng.Uniform(600, 1100);
        AddSweep(s, at, 0.05, f, f * 1.6, 0.18);
    }
    Extend(s, 0.55);
    Normalise(s, 0.8f);
    return s;
}

Sound RocketWhoosh() {
    Sound s;
    Prng rng(SeedFrom("toys/rocket_whoosh"));
    const double seconds = 1.3;
    Extend(s, seconds);
    double low = 0;
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        const double t = static_cast<double>(i) / s.rate;
        // The loudness climbs to full in 0.15 s while a straight fall reaches zero at 1.3 s; at
        // 0.65 s it is 0.5.
        const double swell = std::min(1.0, t / 0.15) * std::max(0.0, 1.0 - t / seconds);
        const double smooth = 0.05 + 0.4 * t / seconds;  // the hiss brightens as it climbs
        low += smooth * (rng.Uniform(-1, 1) - low);
        // This assigns instead of adding, so the sweep and the tones must come after the loop or
        // they would be overwritten.
        s.samples[i] = static_cast<float>(swell * low * 1.6);
    }
    AddSweep(s, 0.05, 1.0, 180, 1400, 0.3);
    for (int i = 0; i < 5; ++i)
        AddTone(s, 0.7 + i * 0.1, 0.3, NoteFrequency(88 + 2 * i), 0.12, 0.1, 9);
    Normalise(s, 0.8f);
    return s;
}

Sound EggHatch() {
    Sound s;
    Prng rng(SeedFrom("toys/egg_hatch"));
    for (double at : {0.0, 0.07, 0.11}) AddBurst(s, at, 0.05, 0.9, 0.95, 90, rng);
    for (double at : {0.3, 0.52}) {
        // The second sweep starts at the time and pitch where the first ends, which joins them
        // into one peep.
        AddSweep(s, at, 0.09, 2300, 3100, 0.4);
        AddSweep(s, at + 0.09, 0.08, 3100, 2500, 0.3);
    }
    Extend(s, 0.8);
    Normalise(s, 0.8f);
    return s;
}

Sound ToyGiggle(int variant) {
    const int v = std::clamp(variant, 1, 3);
    Sound giggle = Giggle();
    // Fewer samples played at the same rate sound higher; more sound lower.
    const double ratio = v == 1 ? 0.85 : v == 2 ? 1.0 : 1.15;
    Sound out = Resample(giggle, static_cast<int>(giggle.rate * ratio));
    // Restoring the old rate is what shifts the pitch: at 0.85 the giggle lasts 0.85 times as long
    // and sounds about 1.18 times higher.
    out.rate = giggle.rate;
    return out;
}

}  // namespace ff::baker
