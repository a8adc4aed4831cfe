// Synthesis building blocks; resampling is libsamplerate's best sinc converter.
#include "Synth.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ff::baker {

namespace {

// Writes sounds as mono float samples added on top of whatever a buffer already holds, so voices
// layer by calling one generator after another. Each generator turns its start and length in
// seconds into sample counts at the buffer's own rate, grows the buffer, then sums an enveloped
// wave or noise into it. Mixing a finished clip works the same way, after bringing the clip to the
// bed's rate. Sums are not limited along the way; normalising rescales a whole sound to a chosen
// peak.
constexpr double kTwoPi = 2 * std::numbers::pi;

// Rounds to the nearest sample and turns negative times into 0, so 0.25 s at 48000 samples a
// second gives 12000.
size_t At(const Sound& s, double seconds) {
    return static_cast<size_t>(std::max(0.0, std::round(seconds * s.rate)));
}

// Makes room for `count` samples from `first`: rounding the start and the length apart can
// reach one sample past the rounded end.
void MakeRoom(Sound& s, size_t first, size_t count) {
    // At 10 samples a second, a start and a length of 0.16 s each round to 2, reaching 4, while
    // their sum of 0.32 s rounds to 3.
    if (s.samples.size() < first + count) s.samples.resize(first + count, 0.0f);
}

}  // namespace

// Twelve notes double the frequency: 57 gives 220 Hz and 81 gives 880 Hz.
double NoteFrequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void Extend(Sound& sound, double seconds) {
    size_t n = At(sound, seconds);
    // Only ever lengthens, with silence.
    if (sound.samples.size() < n) sound.samples.resize(n, 0.0f);
}

void AddTone(Sound& into, double start, double seconds, double frequency, double volume,
             double brightness, double decay) {
    size_t first = At(into, start), count = At(into, seconds);
    MakeRoom(into, first, count);
    // The release takes at most 30% of the note: a 0.1 s note fades over its last 0.03 s, a 1 s
    // note over 0.05 s. Ramping both ends avoids clicks.
    double attack = 0.008, release = std::min(0.05, seconds * 0.3);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / into.rate;
        double env = std::min(1.0, t / attack) * std::exp(-t * decay);
        if (t > seconds - release) env *= std::max(0.0, (seconds - t) / release);
        double p = kTwoPi * frequency * t;
        double v = std::sin(p) + brightness * (0.5 * std::sin(2 * p) + 0.25 * std::sin(3 * p) +
                                               0.12 * std::sin(4 * p));
        // The harmonic weights add up to 0.87, so this division keeps a brighter tone within
        // `volume`.
        into.samples[first + i] += static_cast<float>(volume * env * v / (1 + brightness * 0.87));
    }
}

void AddSweep(Sound& into, double start, double seconds, double f0, double f1, double volume) {
    size_t first = At(into, start), count = At(into, seconds);
    MakeRoom(into, first, count);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / into.rate, u = t / seconds;
        // The glide is even in pitch, not in hertz: from 140 to 45 it passes about 79 Hz halfway.
        // Both ends must be non-zero and of the same sign.
        double f = f0 * std::pow(f1 / f0, u);
        // Phase is summed step by step because the frequency changes; computing it from `f * t`
        // would bend the pitch wrongly.
        phase += kTwoPi * f / into.rate;
        double env = std::min(1.0, t / 0.003) * std::pow(1 - u, 2.2);
        into.samples[first + i] += static_cast<float>(volume * env * std::sin(phase));
    }
}

void AddKick(Sound& into, double start, double volume) {
    AddSweep(into, start, 0.18, 140, 45, volume);
}

void AddNoiseHit(Sound& into, double start, double seconds, double volume, Prng& rng) {
    size_t first = At(into, start), count = At(into, seconds);
    MakeRoom(into, first, count);
    double previous = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / into.rate;
        double white = rng.Uniform(-1, 1);
        double high = white - previous;  // a first difference keeps the bright part
        previous = white;
        double env = std::exp(-t * 45);
        // The difference of two values in -1 to 1 can reach 2, so halving it keeps the hit within
        // `volume`.
        into.samples[first + i] += static_cast<float>(volume * env * high * 0.5);
    }
}

void MixInto(Sound& bed, const Sound& clip, double start, double gain) {
    // The source is a separate copy even at equal rates, so growing the bed can't disturb it.
    Sound source = clip.rate == bed.rate ? clip : Resample(clip, bed.rate);
    size_t first = At(bed, start);
    if (bed.samples.size() < first + source.samples.size())
        bed.samples.resize(first + source.samples.size(), 0.0f);
    for (size_t i = 0; i < source.samples.size(); ++i)
        bed.samples[first + i] += static_cast<float>(gain) * source.samples[i];
}

Sound Resample(const Sound& sound, int rate) {
    if (sound.rate == rate || sound.samples.empty()) return Sound{sound.samples, rate};
    const double ratio = static_cast<double>(rate) / sound.rate;
    Sound out;
    out.rate = rate;
    // The 16 spare frames leave room for rounding in the converter; the buffer is cut to the
    // frames really produced below.
    out.samples.resize(static_cast<size_t>(std::ceil(sound.samples.size() * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = sound.samples.data();
    data.input_frames = static_cast<long>(sound.samples.size());
    data.data_out = out.samples.data();
    data.output_frames = static_cast<long>(out.samples.size());
    data.src_ratio = ratio;
    // A failed conversion gives an empty sound at the requested rate, not an error.
    if (src_simple(&data, SRC_SINC_BEST_QUALITY, 1) != 0) return Sound{{}, rate};
    out.samples.resize(static_cast<size_t>(data.output_frames_gen));
    return out;
}

void Normalise(Sound& sound, float peak) {
    float top = 0;
    for (float s : sound.samples) top = std::max(top, std::fabs(s));
    // Silent or empty sounds stay as they are, which avoids dividing by zero.
    if (top <= 0) return;
    float k = peak / top;
    for (float& s : sound.samples) s *= k;
}

}  // namespace ff::baker
