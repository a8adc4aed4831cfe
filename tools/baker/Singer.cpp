// espeak-ng cannot hold a note, but with an intonation range of 0 it speaks a word on one level
// pitch. The pitch asked for lands only near the note (the scale of espeak-ng's pitch
// percentages is its own), so the word's real pitch is measured and the word resampled to the
// exact note. Resampling also changes the length, which the speaking rate allows for.
#include "Singer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "Pitch.h"
#include "Synth.h"
#include "Voice.h"

namespace ff::baker {

namespace {

// Roughly what the voice's level pitch is at 0% and how it rises per percent asked above it.
constexpr double kVoiceBaseHz = 178;
constexpr double kHzGainPerPercent = 0.006;
constexpr int kRate = 150;
// How much of its note a word fills; the rest is breath and the reverb's tail.
constexpr double kFill = 0.9;
// Vibrato: depth as a fraction of the pitch, speed in Hz, and the time it takes to set in.
constexpr double kVibratoDepth = 0.012, kVibratoHz = 5.5, kVibratoOnset = 0.18;

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out.push_back(c);
    }
    return out;
}

int PercentFor(double hz) {
    double percent = (hz / kVoiceBaseHz - 1) / kHzGainPerPercent;
    return static_cast<int>(std::lround(std::clamp(percent, -70.0, 100.0)));
}

std::optional<Sound> SpeakLevel(const std::string& word, int percent, int rate) {
    std::string ssml = "<speak><prosody range=\"0%\" pitch=\"" +
                       std::string(percent >= 0 ? "+" : "") + std::to_string(percent) + "%\">" +
                       Escaped(word) + "</prosody></speak>";
    VoiceSettings settings;
    settings.wordsPerMinute = rate;
    return SpeakMarkup(ssml, settings);
}

// Reads the clip `ratio` times faster, wobbling the speed a little once the note is under way.
Sound Tune(const Sound& clip, double ratio) {
    Sound out;
    out.rate = clip.rate;
    const double last = static_cast<double>(clip.samples.size()) - 1;
    double position = 0, phase = 0;
    for (size_t i = 0; position < last; ++i) {
        size_t k = static_cast<size_t>(position);
        double f = position - static_cast<double>(k);
        out.samples.push_back(
            static_cast<float>(clip.samples[k] + (clip.samples[k + 1] - clip.samples[k]) * f));
        double t = static_cast<double>(i) / clip.rate;
        double depth = kVibratoDepth * std::clamp((t - kVibratoOnset) / 0.15, 0.0, 1.0);
        phase += 2 * std::numbers::pi * kVibratoHz / clip.rate;
        position += ratio * (1 + depth * std::sin(phase));
    }
    // Soft edges: no click where the word starts or stops.
    size_t edge = std::min(out.samples.size() / 2, static_cast<size_t>(out.rate * 0.012));
    for (size_t i = 0; i < edge; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(edge);
        out.samples[i] *= g;
        out.samples[out.samples.size() - 1 - i] *= g;
    }
    return out;
}

double TuningRatio(const Sound& clip, double hz, int percent) {
    std::optional<double> sung = MedianPitch(clip);
    double expected = kVoiceBaseHz * (1 + kHzGainPerPercent * percent);
    double ratio = hz / sung.value_or(expected);
    return std::clamp(ratio, 0.7, 1.45);
}

}  // namespace

std::optional<Sound> SingWord(const std::string& word, int midi, double seconds) {
    double hz = NoteFrequency(midi);
    int percent = PercentFor(hz);
    std::optional<Sound> clip = SpeakLevel(word, percent, kRate);
    if (!clip || clip->samples.size() < 2) return std::nullopt;
    double ratio = TuningRatio(*clip, hz, percent);
    // Tuning shortens the word by the ratio; fit what is left to the note with the rate.
    double wanted = std::max(0.12, seconds * kFill);
    double length = clip->Seconds() / ratio;
    if (length > wanted * 1.08 || length < wanted * 0.6) {
        int rate = static_cast<int>(std::lround(std::clamp(kRate * length / wanted, 80.0, 450.0)));
        if (rate != kRate) {
            if (auto again = SpeakLevel(word, percent, rate); again && again->samples.size() >= 2) {
                clip = std::move(again);
                ratio = TuningRatio(*clip, hz, percent);
            }
        }
    }
    Sound sung = Tune(*clip, ratio);
    Normalise(sung, 0.9f);
    return sung;
}

Singer::Key Singer::KeyOf(const SungNote& note, double beatSeconds) {
    return {note.word, note.midi, static_cast<int>(std::lround(note.beats * beatSeconds * 1000))};
}

void Singer::Learn(const std::vector<SungNote>& notes, double beatSeconds) {
    for (const SungNote& n : notes) {
        Key key = KeyOf(n, beatSeconds);
        if (!words_.contains(key) &&
            std::find(toLearn_.begin(), toLearn_.end(), key) == toLearn_.end())
            toLearn_.push_back(key);
    }
}

void Singer::Rehearse(unsigned threads) {
    std::vector<std::optional<Sound>> sung(toLearn_.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < toLearn_.size(); i = next++) {
            const auto& [word, midi, ms] = toLearn_[i];
            sung[i] = SingWord(word, midi, ms / 1000.0);
        }
    };
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
    }
    for (size_t i = 0; i < toLearn_.size(); ++i) words_.emplace(toLearn_[i], std::move(sung[i]));
    toLearn_.clear();
}

Sound Singer::SingPhrase(const std::vector<SungNote>& notes, double beatSeconds) {
    Sound phrase;
    bool any = false;
    for (const SungNote& n : notes) {
        Key key = KeyOf(n, beatSeconds);
        auto found = words_.find(key);
        if (found == words_.end())
            found = words_.emplace(key, SingWord(n.word, n.midi, std::get<2>(key) / 1000.0)).first;
        if (!found->second) continue;
        // The clip starts with a little lead-in before the voice; start it that much early.
        MixInto(phrase, *found->second, n.beat * beatSeconds - 0.03, 1.0);
        any = true;
    }
    if (!any) return Sound{};
    return phrase;
}

}  // namespace ff::baker
