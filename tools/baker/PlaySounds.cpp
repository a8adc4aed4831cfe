// The cheer and the giggle are festival's voice made young: Rubber Band raises the pitch and,
// unlike for singing, the formants too, which is what a smaller mouth does. The claps and the
// pop's chime are sampled instruments, so nothing here is shaped noise.
#include "PlaySounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Instruments.h"
#include "Pitch.h"
#include "Prng.h"
#include "Stretch.h"
#include "Synth.h"
#include "Voice.h"

namespace ff::baker {

namespace {

constexpr int kHandClap = 39;  // General MIDI percussion keys
constexpr int kCelesta = 8, kGlockenspiel = 9;
constexpr double kGiggleHz = 540;

struct Child {
    double semitones, formants, slower, at, gain;
};

// Five children of different sizes, none quite together.
constexpr std::array<Child, 5> kChildren = {{
    {7, 1.28, 0.95, 0.00, 0.9},
    {9, 1.35, 0.9, 0.06, 0.8},
    {5, 1.22, 1.0, 0.11, 0.75},
    {8, 1.3, 0.92, 0.03, 0.7},
    {10, 1.4, 0.88, 0.09, 0.6},
}};

// Claps from a dozen pairs of hands, thinning out towards the end.
Sound Claps(Prng& rng, double seconds) {
    std::vector<MidiNote> claps;
    for (int hand = 0; hand < 12; ++hand) {
        double t = rng.Uniform(0, 0.12);
        const double gap = rng.Uniform(0.16, 0.24);
        for (; t < seconds - 0.3; t += gap * rng.Uniform(0.9, 1.1)) {
            const double fade = t < 1.4 ? 1.0 : std::max(0.2, (seconds - 0.3 - t) / 0.5);
            claps.push_back(
                {t, 0.1, kDrumChannel, kHandClap, static_cast<int>(rng.Uniform(55, 100) * fade)});
        }
    }
    return PlayNotes(claps, {}, seconds);
}

void FadeOut(Sound& s, double seconds) {
    const size_t fade = std::min(s.samples.size(), static_cast<size_t>(seconds * s.rate));
    for (size_t i = 0; i < fade; ++i)
        s.samples[s.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Sound Cheer() {
    constexpr double kSeconds = 2.2;
    Prng rng(SeedFrom("play/cheer"));
    Sound s = Claps(rng, kSeconds);
    for (float& v : s.samples) v *= 0.7f;
    std::vector<std::optional<Sound>> said = SpeakAll({"Hooray!", "Yay!"});
    if (said[0])
        for (const Child& c : kChildren)
            MixInto(s, Reshape(*said[0], c.slower, std::pow(2.0, c.semitones / 12), c.formants),
                    0.05 + c.at, c.gain * 0.6);
    // Two of them cannot stop and shout again.
    if (said[1])
        for (size_t i : {0u, 3u}) {
            const Child& c = kChildren[i];
            MixInto(s,
                    Reshape(*said[1], c.slower * 0.9, std::pow(2.0, (c.semitones + 2) / 12),
                            c.formants),
                    0.95 + c.at * 2, c.gain * 0.5);
        }
    Extend(s, kSeconds);
    s.samples.resize(static_cast<size_t>(kSeconds * s.rate));
    FadeOut(s, 0.3);
    Normalise(s, 0.9f);
    return s;
}

Sound Giggle() {
    Sound s;
    std::vector<std::optional<Sound>> said = SpeakAll({"hee hee hee hee hee"});
    if (said[0]) {
        // A child's giggle: high up, quicker than anyone speaks, falling as festival's does.
        const double hz = MedianPitch(*said[0], 110, 420).value_or(180);
        s = Reshape(*said[0], 0.62, kGiggleHz / hz, 1.35);
        FadeOut(s, 0.05);
    }
    Extend(s, 0.2);
    Normalise(s, 0.8f);
    return s;
}

Sound Puff() {
    Sound s;
    Prng rng(SeedFrom("play/cloud_puff"));
    const double seconds = 0.55;
    Extend(s, seconds);
    // Air, kept low and soft: a breath rather than a hiss.
    double low = 0, lower = 0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        double t = static_cast<double>(i) / s.rate;
        double env = std::min(1.0, t / 0.04) * std::exp(-t * 8);
        low += 0.04 * (rng.Uniform(-1, 1) - low);
        lower += 0.12 * (low - lower);
        s.samples[i] = static_cast<float>(env * lower * 6);
    }
    AddSweep(s, 0, 0.35, 320, 170, 0.2);
    Normalise(s, 0.7f);
    return s;
}

Sound Pop() {
    // A cork-like pop (a quick upward blip with a sharp start), then a twinkle of celesta and
    // glockenspiel.
    Sound s = PlayNotes({{0.03, 0.2, 0, 88, 100}, {0.07, 0.2, 1, 95, 80}},
                        {{0, kCelesta}, {1, kGlockenspiel}}, 0.5);
    AddSweep(s, 0, 0.04, 380, 1300, 0.9);
    s.samples.resize(static_cast<size_t>(0.5 * s.rate));
    FadeOut(s, 0.08);
    Normalise(s, 0.75f);
    return s;
}

}  // namespace ff::baker
