// Delay lengths are the classic Freeverb tunings scaled to our sample rate; mutually prime so
// the combs' echoes do not pile up on one another.
#include "Reverb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Synth.h"

namespace ff::baker {

namespace {

// Adds room sound to a clip in place: four damped combs run side by side on the dry signal, their
// sum passes through two all-passes in turn, and the result is mixed back over the dry samples. A
// separate echo line can run first, so its repeats get the room too. Each clip is lengthened
// before its effect is computed, leaving space for the tail.
constexpr std::array<double, 4> kCombSeconds = {0.0253, 0.0269, 0.0290, 0.0307};
constexpr std::array<double, 2> kAllPassSeconds = {0.0126, 0.0100};
constexpr double kRoomFeedback = 0.8, kDamping = 0.3, kAllPassGain = 0.5, kTailSeconds = 1.2;

// At least 1, since the delay is also the modulus of the ring buffers.
size_t Samples(double seconds, int rate) {
    return std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * rate)));
}

std::vector<float> Comb(const std::vector<float>& in, size_t delay) {
    std::vector<float> out(in.size(), 0.0f), line(delay, 0.0f);
    float low = 0;
    size_t at = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        float delayed = line[at];
        out[i] = delayed;
        // The low-pass sits inside the loop, so highs fade faster with each trip; feedback below 1
        // makes the ring die away.
        low = static_cast<float>(delayed * (1 - kDamping) + low * kDamping);
        line[at] = static_cast<float>(in[i] + low * kRoomFeedback);
        at = (at + 1) % delay;
    }
    return out;
}

// Smears the echoes in time while leaving the level of every frequency unchanged.
void AllPass(std::vector<float>& x, size_t delay) {
    std::vector<float> line(delay, 0.0f);
    size_t at = 0;
    for (float& v : x) {
        float delayed = line[at];
        float input = v;
        v = static_cast<float>(-input * kAllPassGain + delayed);
        line[at] = static_cast<float>(input + delayed * kAllPassGain);
        at = (at + 1) % delay;
    }
}

}  // namespace

void AddReverb(Sound& sound, double wet) {
    if (sound.samples.empty()) return;
    // In 1.2 s the longest comb makes about 39 trips, and 0.8^39 is under 0.0002.
    Extend(sound, sound.Seconds() + kTailSeconds);
    std::vector<float> room(sound.samples.size(), 0.0f);
    for (double seconds : kCombSeconds) {
        std::vector<float> comb = Comb(sound.samples, Samples(seconds, sound.rate));
        for (size_t i = 0; i < room.size(); ++i) room[i] += comb[i];
    }
    for (double seconds : kAllPassSeconds) AllPass(room, Samples(seconds, sound.rate));
    const float gain = static_cast<float>(wet / kCombSeconds.size());
    for (size_t i = 0; i < room.size(); ++i) sound.samples[i] += gain * room[i];
}

void AddEcho(Sound& sound, double delay, double gain, double feedback) {
    if (sound.samples.empty() || delay <= 0) return;
    size_t step = Samples(delay, sound.rate);
    Extend(sound, sound.Seconds() + delay * 3);
    // The echo line feeds itself: each repeat is `feedback` times the one before.
    std::vector<float> echoes(sound.samples.size(), 0.0f);
    // Starting at `step` keeps i - step from wrapping below zero. With gain 0.12 and feedback 0.3
    // the repeats are 0.12, 0.036 and 0.0108.
    for (size_t i = step; i < echoes.size(); ++i)
        echoes[i] =
            static_cast<float>(gain * sound.samples[i - step] + feedback * echoes[i - step]);
    for (size_t i = 0; i < echoes.size(); ++i) sound.samples[i] += echoes[i];
}

Sound InSingersRoom(const Sound& dry) {
    constexpr double kEchoSeconds = 0.27, kEchoGain = 0.12, kEchoFeedback = 0.3, kRoomWet = 0.3;
    Sound voices = dry;
    AddEcho(voices, kEchoSeconds, kEchoGain, kEchoFeedback);
    AddReverb(voices, kRoomWet);
    return voices;
}

}  // namespace ff::baker
