// The cost of singing one recorded line on its notes (SingOnNotes), on one core: a spoken
// call three seconds long, seven syllables of a falling voice, sung on the call's seven notes
// over 4.3 s. The fitting runs on a worker; a line must take at most 2 s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "voice/SungLine.h"

namespace ff {
namespace {

constexpr int kRate = 44100;
constexpr double kBeat = 4.3 / 8;

// A said line: pulses of a voice falling from 220 to 170 Hz through two vowel resonances,
// in seven syllables with short gaps, over a little room noise.
std::vector<float> SpokenLine() {
    constexpr double kSeconds = 3, kSyllable = 3.0 / 7;
    std::vector<float> x(static_cast<size_t>(kSeconds * kRate));
    std::mt19937 random(3);
    std::normal_distribution<float> room(0.0f, 0.002f);
    double phase = 0;
    double low1 = 0, low2 = 0, high1 = 0, high2 = 0;
    auto resonate = [](double in, double hz, double& y1, double& y2) {
        const double r = 0.97, w = 2 * std::numbers::pi * hz / kRate;
        const double y = in + 2 * r * std::cos(w) * y1 - r * r * y2;
        y2 = y1, y1 = y;
        return y * (1 - r);
    };
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double within = std::fmod(t, kSyllable) / kSyllable;
        const double hz = 220 - 50 * t / kSeconds + 15 * std::sin(2 * std::numbers::pi * within);
        phase += hz / kRate;
        const double pulse = phase - std::floor(phase) < 0.1 ? 1.0 : 0.0;
        const double gain = within < 0.8 ? std::sin(std::numbers::pi * within / 0.8) : 0.0;
        const double voiced =
            resonate(pulse, 700, low1, low2) + 0.5 * resonate(pulse, 1200, high1, high2);
        x[i] = static_cast<float>(0.5 * gain * voiced) + room(random);
    }
    return x;
}

std::vector<LineNote> CallNotes() {
    const double midi[] = {62, 59, 62, 59, 60, 59, 57};
    std::vector<LineNote> notes;
    for (int i = 0; i < 7; ++i) notes.push_back({i * kBeat, (i == 6 ? 2 : 1) * kBeat, midi[i]});
    return notes;
}

void BM_SingOneLine(benchmark::State& state) {
    const std::vector<float> said = SpokenLine();
    const std::vector<LineNote> notes = CallNotes();
    for (auto _ : state) {
        SungLineResult sung = SingOnNotes(said, kRate, notes);
        if (!sung.error.empty()) state.SkipWithError(sung.error.c_str());
        benchmark::DoNotOptimize(sung.samples.data());
    }
}
BENCHMARK(BM_SingOneLine)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace ff
