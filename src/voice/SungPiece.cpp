// A said word glides, as speech does; a sung one holds its note. The glide is ironed out first
// by reading the piece a little faster where its pitch sags and slower where it rises (at most
// four semitones, which moves the formants as little), so the whole piece sits on one pitch;
// Rubber Band's finer engine then moves that pitch onto the note (the offline stretcher holds
// one pitch exactly) and stretches the piece to the note's length, the vowels taking the
// stretch so the consonants stay crisp, as a singer's do. The formants move with the pitch:
// kept in place, they leave the held vowels wavering by a fifth of a semitone as an ear (and
// aubio's tracker) hears them.
#include "voice/SungPiece.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace ff::voice {

namespace {

using RubberBand::RubberBandStretcher;

constexpr double kMostBend = 1.26;  // four semitones
constexpr size_t kEase = 3;         // frames either side a bend is eased over
constexpr size_t kKeyBlock = 256;
constexpr double kMissCents = 3;
constexpr size_t kProcessBlock = 1024;
// The short window keeps a long-stretched vowel's partials in step with its fundamental: with
// the standard one, trackers that weigh the upper partials hear it up to a sixth of a semitone
// off the note.
constexpr RubberBandStretcher::Options kOptions =
    RubberBandStretcher::OptionProcessOffline | RubberBandStretcher::OptionEngineFiner |
    RubberBandStretcher::OptionWindowShort | RubberBandStretcher::OptionFormantShifted;

struct Ironed {
    std::vector<float> samples;
    std::vector<double> source;  // where in the recording each sample was read
};

// The reading speed at each of the track's frames from `first` to `last` that brings its pitch
// to `level`, eased; unvoiced frames take the speed of the nearest voiced one.
std::vector<double> Bends(const PitchTrack& track, size_t first, size_t last, double level) {
    std::vector<double> bend;
    for (size_t k = first; k <= last; ++k) {
        const double hz = track.At(static_cast<double>(k) * track.hop + track.centre, last - first);
        bend.push_back(hz > 0 ? std::clamp(level / hz, 1 / kMostBend, kMostBend) : 1.0);
    }
    std::vector<double> eased(bend.size());
    for (size_t k = 0; k < bend.size(); ++k) {
        double sum = 0, weight = 0;
        for (size_t j = k >= kEase ? k - kEase : 0; j < std::min(bend.size(), k + kEase + 1); ++j)
            sum += bend[j], weight += 1;
        eased[k] = sum / weight;
    }
    return eased;
}

// The samples between two of `x`'s, read at the speeds that bring each frame of `track` to
// `level` (none: as they are).
Ironed Iron(const std::vector<float>& x, const PitchTrack& track, Span span, double level) {
    Ironed out;
    if (span.Size() < 2) return out;
    const size_t first = track.FrameAt(static_cast<double>(span.from));
    const size_t last = track.FrameAt(static_cast<double>(span.to));
    const std::vector<double> bend = level > 0 && !track.hz.empty()
                                         ? Bends(track, first, last, level)
                                         : std::vector<double>(1, 1.0);
    const auto end = static_cast<double>(span.to - 1);
    for (auto at = static_cast<double>(span.from); at < end;) {
        const auto k = static_cast<size_t>(at);
        const double f = at - static_cast<double>(k);
        out.samples.push_back(static_cast<float>(x[k] + (x[k + 1] - x[k]) * f));
        out.source.push_back(at);
        const size_t frame = track.FrameAt(at);
        at += bend[std::min(bend.size() - 1, frame - std::min(first, frame))];
    }
    return out;
}

// Ironed twice: what the first reading leaves of the glide (its eased bends lag a quick one)
// the second takes out. The sources are the recording's.
Ironed IronTwice(const std::vector<float>& x, int rate, const PitchTrack& track, Span span,
                 double level, float quiet) {
    const Ironed once = Iron(x, track, span, level);
    if (level <= 0 || once.samples.size() < 2) return once;
    const PitchTrack again = TrackPitch(once.samples, rate, quiet);
    Ironed twice = Iron(once.samples, again, {0, once.samples.size()}, level);
    for (double& at : twice.source) {
        const auto k = std::min(static_cast<size_t>(at), once.source.size() - 2);
        at = once.source[k] + (once.source[k + 1] - once.source[k]) * (at - static_cast<double>(k));
    }
    return twice;
}

size_t IndexOf(const Ironed& ironed, double source) {
    return static_cast<size_t>(
        std::lower_bound(ironed.source.begin(), ironed.source.end(), source) -
        ironed.source.begin());
}

// Where each part of the ironed piece between `from` and `to` lands: voiced blocks take the
// stretch, the rest is said at the consonants' pace; the piece's first consonant, up to
// `consonantEnd`, is sung in its first `consonant` samples.
std::map<size_t, size_t> Keys(const Ironed& ironed, const PitchTrack& track, size_t from, size_t to,
                              size_t length, size_t consonant, size_t consonantEnd) {
    std::map<size_t, size_t> keys;
    const size_t n = to - from;
    const size_t blocks = (n + kKeyBlock - 1) / kKeyBlock;
    std::vector<bool> voiced(blocks);
    double voicedSamples = 0;
    for (size_t b = 0; b < blocks; ++b) {
        const size_t middle = std::min(to - 1, from + b * kKeyBlock + kKeyBlock / 2);
        voiced[b] = track.At(static_cast<double>(middle), 1) > 0;
        if (voiced[b]) voicedSamples += static_cast<double>(std::min(kKeyBlock, n - b * kKeyBlock));
    }
    const double wanted = static_cast<double>(length);
    const double rest = static_cast<double>(n) - voicedSamples;
    const double keep = std::min(kConsonantPace, wanted / static_cast<double>(n));
    const double stretch = voicedSamples > 0 ? (wanted - rest * keep) / voicedSamples : keep;
    const double pace = voicedSamples > 0 ? keep : wanted / static_cast<double>(n);
    double out = static_cast<double>(from);
    size_t lastOut = from;
    if (from > 0) keys[from] = from;
    for (size_t b = 0; b < blocks; ++b) {
        const size_t in = from + b * kKeyBlock;
        const auto rounded = static_cast<size_t>(std::lround(out));
        if (b > 0 && voiced[b] != voiced[b - 1] && rounded > lastOut)
            keys[in] = rounded, lastOut = rounded;
        out += static_cast<double>(std::min(kKeyBlock, n - b * kKeyBlock)) *
               (voiced[b] ? stretch : pace);
    }
    if (to < ironed.samples.size()) keys[to] = from + length;
    // The first vowel where the note starts, whatever pace the consonant before it took.
    if (consonant > 0 && consonantEnd > from && consonantEnd < to) {
        std::erase_if(keys, [&](const auto& key) {
            return key.first > from && key.first < to &&
                   (key.first <= consonantEnd) != (key.second <= from + consonant);
        });
        keys[consonantEnd] = from + consonant;
    }
    return keys;
}

std::vector<float> Stretch(const std::vector<float>& in, const std::map<size_t, size_t>& keys,
                           size_t length, double pitchScale, int rate) {
    const double ratio = static_cast<double>(length) / static_cast<double>(in.size());
    RubberBandStretcher rb(static_cast<size_t>(rate), 1, kOptions, ratio, pitchScale);
    rb.setExpectedInputDuration(in.size());
    rb.setMaxProcessSize(kProcessBlock);
    if (!keys.empty()) rb.setKeyFrameMap(keys);
    const size_t n = in.size();
    for (size_t at = 0; at < n; at += kProcessBlock) {
        const float* channel = in.data() + at;
        rb.study(&channel, std::min(kProcessBlock, n - at), at + kProcessBlock >= n);
    }
    std::vector<float> out;
    out.reserve(length + kProcessBlock);
    auto drain = [&] {
        for (int available = rb.available(); available > 0; available = rb.available()) {
            const size_t start = out.size();
            out.resize(start + static_cast<size_t>(available));
            float* channel = out.data() + start;
            out.resize(start + rb.retrieve(&channel, static_cast<size_t>(available)));
        }
    };
    for (size_t at = 0; at < n; at += kProcessBlock) {
        const float* channel = in.data() + at;
        rb.process(&channel, std::min(kProcessBlock, n - at), at + kProcessBlock >= n);
        drain();
    }
    out.resize(length, 0.0f);
    return out;
}

}  // namespace

double UnvoicedLead(const PitchTrack& track, Span piece) {
    if (track.hop <= 0) return 0;
    for (auto at = static_cast<double>(piece.from); at < static_cast<double>(piece.to);
         at += track.hop)
        if (track.At(at, 0) > 0) return at - static_cast<double>(piece.from);
    return 0;
}

SungPiece SingPiece(const std::vector<float>& recording, int rate, const PitchTrack& track,
                    const PieceToSing& job) {
    const Span around{job.piece.from - std::min(job.margin, job.piece.from),
                      std::min(recording.size(), job.piece.to + job.margin)};
    const Ironed ironed = IronTwice(recording, rate, track, around, job.level, job.quiet);
    if (ironed.samples.size() < 2) return {};
    const size_t from = IndexOf(ironed, static_cast<double>(job.piece.from));
    const size_t to = std::max(from + 1, IndexOf(ironed, static_cast<double>(job.piece.to)));
    if (to > ironed.samples.size()) return {};
    // The pitch the piece is now at, measured again: the shift must land it on the note.
    const PitchTrack level = TrackPitch(ironed.samples, rate, job.quiet);
    const double now = MedianPitch(level, static_cast<double>(from), static_cast<double>(to), 3);
    const double pitch = now > 0 ? now : job.lineLevel;
    const double pitchScale = pitch > 0 ? job.noteHz / pitch : 1.0;
    const size_t length = from + job.length + (ironed.samples.size() - to);
    const size_t consonantEnd =
        IndexOf(ironed, static_cast<double>(job.piece.from) + UnvoicedLead(track, job.piece));
    const std::map<size_t, size_t> keys =
        Keys(ironed, level, from, to, job.length, job.consonant, consonantEnd);
    SungPiece sung{Stretch(ironed.samples, keys, length, pitchScale, rate), from};
    // What the ironing left of a glide weighs differently once the vowels are stretched: where
    // the sung piece's median misses the note, it is sung once more, moved by the miss.
    const PitchTrack heard = TrackPitch(sung.samples, rate, job.quiet);
    // Its middle half, where it is heard alone, away from the joins and its consonants.
    const double edge = 0.25 * static_cast<double>(job.length);
    const double sungHz = MedianPitch(heard, static_cast<double>(from) + edge,
                                      static_cast<double>(from + job.length) - edge, 3);
    if (sungHz > 0 && std::fabs(1200 * std::log2(job.noteHz / sungHz)) > kMissCents)
        sung.samples =
            Stretch(ironed.samples, keys, length, pitchScale * job.noteHz / sungHz, rate);
    return sung;
}

}  // namespace ff::voice
