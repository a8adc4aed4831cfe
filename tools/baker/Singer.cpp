// A said word has its own intonation, falling as a statement does. It is ironed out first by
// reading the word a little faster where it sags and slower where it rises (a few percent at
// most, which leaves the formants where they were); Rubber Band then moves the level word onto
// its note with the formants kept, and stretches it to the note's length, the vowels taking the
// stretch so the consonants stay crisp.
#include "Singer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <thread>

#include "Intonation.h"
#include "Pitch.h"
#include "Stretch.h"
#include "Synth.h"
#include "Voice.h"

namespace ff::baker {

namespace {

// How much of its note a word fills; the rest is breath and the room's tail.
constexpr double kFill = 0.9;
constexpr double kShortestWord = 0.12;
// Vibrato: depth in cents (half its extent), when it sets in after the onset and how long it
// takes to grow, so it is full by the note's first 0.2 s, as a singer's is on a held note.
constexpr double kVibratoCents = 22, kVibratoOnset = 0.06, kVibratoGrow = 0.12;
// The double: a second take, a little behind and much softer; soft enough that its own
// vibrato, against the lead's, does not blur the swing a listener hears.
constexpr double kDoubleDelay = 0.022, kDoubleGain = 0.12;
constexpr double kEdgeSeconds = 0.012;
// The voice's own range when speaking, for the pitch tracker.
constexpr double kLowHz = 110, kHighHz = 420;
// Once on its note, the word strays no further than this (a fifth) either way.
constexpr double kHeldRange = 1.5;
// How long a consonant lasts sung, against said.
constexpr double kConsonantPace = 0.7;
// The stretch is planned in blocks of this many samples.
constexpr size_t kBlock = 512;

double Cents(double cents) {
    return std::pow(2.0, cents / 1200.0);
}

// The note with its take's tuning and, after the onset, a shallow vibrato that grows in.
PitchCurve NoteCurve(int midi, const Take& take) {
    const double hz = NoteFrequency(midi) * Cents(take.cents);
    const double w = 2 * std::numbers::pi * take.vibratoHz;
    return [hz, w, take](double t) {
        const double grow = std::clamp((t - kVibratoOnset) / kVibratoGrow, 0.0, 1.0);
        return hz *
               Cents(kVibratoCents * grow * std::sin(w * (t - kVibratoOnset) + take.vibratoPhase));
    };
}

// Soft edges: no click where the word starts or stops.
void SoftEdges(Sound& s) {
    size_t edge = std::min(s.samples.size() / 2, static_cast<size_t>(s.rate * kEdgeSeconds));
    for (size_t i = 0; i < edge; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(edge);
        s.samples[i] *= g;
        s.samples[s.samples.size() - 1 - i] *= g;
    }
}

// The most the ironing bends the said pitch, up or down (four semitones).
constexpr double kMostBend = 1.26;
// Frames either side the bend is eased over, so the reading speed never jumps.
constexpr size_t kEase = 3;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The reading speed at each frame that brings its pitch to `level`; unvoiced frames take the
// speed of the nearest voiced one, so consonants move with their vowels.
std::vector<double> Bends(const PitchTrack& track, double level) {
    const size_t n = track.hz.size();
    std::vector<double> bend(n, 1.0);
    for (size_t k = 0; k < n; ++k) {
        double f = track.At(static_cast<double>(k) * track.hop + track.centre, n);
        if (f > 0) bend[k] = std::clamp(level / f, 1 / kMostBend, kMostBend);
    }
    std::vector<double> eased(n);
    for (size_t k = 0; k < n; ++k) {
        double sum = 0, weight = 0;
        for (size_t j = k >= kEase ? k - kEase : 0; j < std::min(n, k + kEase + 1); ++j)
            sum += bend[j], weight += 1;
        eased[k] = sum / weight;
    }
    return eased;
}

// The said word on one level pitch, its median's.
Sound Iron(const Sound& said, const PitchTrack& track, double level) {
    const std::vector<double> bend = Bends(track, level);
    Sound out;
    out.rate = said.rate;
    if (bend.empty() || said.samples.size() < 2) return said;
    const double last = static_cast<double>(said.samples.size() - 1);
    for (double x = 0; x < last;) {
        auto k = static_cast<size_t>(x);
        double f = x - static_cast<double>(k);
        out.samples.push_back(
            static_cast<float>(said.samples[k] + (said.samples[k + 1] - said.samples[k]) * f));
        double frame =
            std::clamp((x - track.centre) / track.hop, 0.0, static_cast<double>(bend.size() - 1));
        auto j = static_cast<size_t>(frame);
        size_t next = std::min(j + 1, bend.size() - 1);
        x += bend[j] + (bend[next] - bend[j]) * (frame - static_cast<double>(j));
    }
    return out;
}

// Where each part of the level word lands in the sung one: voiced blocks take the stretch,
// the consonants and breath are said quicker than in speech, as a singer does, so the word is
// mostly its held vowels.
std::map<size_t, size_t> Keys(const Sound& level, const PitchTrack& track, size_t length) {
    const size_t n = level.samples.size();
    const size_t blocks = (n + kBlock - 1) / kBlock;
    std::vector<bool> voiced(blocks);
    double voicedSamples = 0;
    for (size_t b = 0; b < blocks; ++b) {
        voiced[b] = track.At((static_cast<double>(b) + 0.5) * kBlock, 1) > 0;
        if (voiced[b]) voicedSamples += static_cast<double>(std::min(kBlock, n - b * kBlock));
    }
    const double wanted = static_cast<double>(length);
    const double rest = static_cast<double>(n) - voicedSamples;
    const double keep = std::min(kConsonantPace, wanted / static_cast<double>(n));
    const double stretch = voicedSamples > 0 ? (wanted - rest * keep) / voicedSamples : keep;
    std::map<size_t, size_t> keys;
    double out = 0;
    for (size_t b = 0; b < blocks; ++b) {
        if (b > 0 && voiced[b] != voiced[b - 1])
            keys[b * kBlock] = static_cast<size_t>(std::lround(out));
        out += static_cast<double>(std::min(kBlock, n - b * kBlock)) * (voiced[b] ? stretch : keep);
    }
    return keys;
}

}  // namespace

const std::vector<Take>& Takes() {
    static const std::vector<Take> takes = {
        {0, 5.6, 0, 0}, {2, 5.9, 1.3, 0.012}, {-2, 5.4, 2.6, 0.006}};
    return takes;
}

Sound SingWord(const Sound& said, int midi, double seconds, const Take& take) {
    const PitchTrack track = TrackPitch(said, kLowHz, kHighHz);
    std::vector<double> voiced;
    for (double hz : track.hz)
        if (hz > 0) voiced.push_back(hz);
    const double level = Median(voiced);
    if (level <= 0) return Sound{};
    const Sound ironed = Iron(said, track, level);
    const auto length = static_cast<size_t>(std::max(kShortestWord, seconds * kFill) * said.rate);
    const double shift = NoteFrequency(midi) * Cents(take.cents) / level;
    Sound sung =
        Reshape(ironed, Keys(ironed, TrackPitch(ironed, kLowHz, kHighHz), length), length, shift);
    const double note = NoteFrequency(midi);
    sung = HoldPitch(sung, TrackPitch(sung, note / kHeldRange, note * kHeldRange),
                     NoteCurve(midi, take));
    SoftEdges(sung);
    Normalise(sung, 0.9f);
    return sung;
}

Singer::Key Singer::KeyOf(const SungNote& note, double beatSeconds) {
    return {note.word, note.midi, static_cast<int>(std::lround(note.beats * beatSeconds * 1000))};
}

void Singer::Learn(const std::vector<SungNote>& notes, double beatSeconds) {
    for (const SungNote& n : notes) {
        Key key = KeyOf(n, beatSeconds);
        if (!said_.contains(n.word)) said_.emplace(n.word, std::nullopt);
        if (std::find(toLearn_.begin(), toLearn_.end(), key) == toLearn_.end() &&
            !sung_.contains({key, 0}))
            toLearn_.push_back(key);
    }
}

void Singer::Rehearse(unsigned threads) {
    std::vector<std::string> words;
    for (const auto& [word, clip] : said_)
        if (!clip) words.push_back(word);
    std::vector<std::optional<Sound>> said = SpeakAll(words);
    for (size_t i = 0; i < words.size(); ++i) said_[words[i]] = std::move(said[i]);
    // Every take of every new key, sung side by side.
    const size_t takes = Takes().size();
    std::vector<Sound> sung(toLearn_.size() * takes);
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < sung.size(); i = next++) {
            const auto& [word, midi, ms] = toLearn_[i / takes];
            const std::optional<Sound>& clip = said_[word];
            if (clip) sung[i] = SingWord(*clip, midi, ms / 1000.0, Takes()[i % takes]);
        }
    };
    {
        std::vector<std::jthread> pool;
        const auto count = std::clamp<size_t>(sung.size(), 1, std::max(1u, threads));
        for (size_t t = 0; t < count; ++t) pool.emplace_back(worker);
    }
    for (size_t i = 0; i < sung.size(); ++i)
        if (!sung[i].samples.empty())
            sung_.emplace(std::pair{toLearn_[i / takes], i % takes}, std::move(sung[i]));
    toLearn_.clear();
}

const Sound* Singer::Sung(const Key& key, size_t take) const {
    auto found = sung_.find({key, take % Takes().size()});
    return found == sung_.end() ? nullptr : &found->second;
}

Sound Singer::SingPhrase(const std::vector<SungNote>& notes, double beatSeconds) {
    Sound phrase;
    bool any = false;
    for (const SungNote& n : notes) {
        Key key = KeyOf(n, beatSeconds);
        size_t take = repeats_[key]++;
        const Sound* lead = Sung(key, take);
        if (!lead) continue;
        // The clip starts with a little lead-in before the voice; start it that much early, so
        // the voice comes in on the beat.
        double at = std::max(0.0, n.beat * beatSeconds - kLeadInSeconds +
                                      Takes()[take % Takes().size()].lateSeconds);
        MixInto(phrase, *lead, at, 1.0);
        if (const Sound* twin = Sung(key, take + 1))
            MixInto(phrase, *twin, at + kDoubleDelay, kDoubleGain);
        any = true;
    }
    if (!any) return Sound{};
    return phrase;
}

}  // namespace ff::baker
