// A syllable's vowel is loud and its edges quieter: the cuts go into the dips of the level.
// Speech keeps its own rhythm, not the tune's, so where the dips and the notes disagree the
// lengths the notes ask for weigh in too: the cuts minimise the depth of the dips cut at (in
// dB, negative) plus a cost for each piece's length against its note's share of the span.
#include "voice/Syllables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ff::voice {

namespace {

constexpr double kFrameSeconds = 0.01;
// The room: the quietest tenth of the frames; the voice stands this much over it, and the
// quietest part of a voice this far under its loudest.
constexpr double kOverRoom = 10, kUnderPeak = 35;
constexpr double kSilentDb = -120;
// A voice is heard in runs of at least this many pitched frames.
constexpr size_t kShortestRun = 3;
// The consonants before the first voiced run and after the last.
constexpr double kLeadSeconds = 0.15, kTailSeconds = 0.25;
// How far either side a dip is compared with the level around it.
constexpr size_t kDipReach = 12;
// What a piece twice or half its note's share costs, in dB of dip.
constexpr double kLengthWeight = 20;
constexpr size_t kShortestPiece = 2;  // frames
// A piece without a vowel is sung on no pitch: it costs as much as the deepest dip gains.
constexpr double kNoVowel = 80;
constexpr size_t kFewestVoiced = 4;  // level frames

double Db(double meanSquare) {
    return meanSquare > 0 ? std::max(kSilentDb, 10 * std::log10(meanSquare)) : kSilentDb;
}

std::vector<bool> VoicedRuns(const PitchTrack& track) {
    std::vector<bool> voiced(track.hz.size(), false);
    for (size_t k = 0; k < track.hz.size();) {
        size_t end = k;
        while (end < track.hz.size() && track.hz[end] > 0) ++end;
        if (end - k >= kShortestRun) std::fill(voiced.begin() + k, voiced.begin() + end, true);
        k = std::max(end, k + 1);
    }
    return voiced;
}

// How deep the level dips at the cut before frame `at`, against the loudest frame near it.
std::vector<double> DipCosts(const Levels& levels, size_t first, size_t frames) {
    std::vector<double> cost(frames + 1, 0.0);
    auto db = [&](size_t k) { return levels.db[std::min(first + k, levels.db.size() - 1)]; };
    for (size_t p = 1; p < frames; ++p) {
        double loudest = kSilentDb;
        for (size_t k = p > kDipReach ? p - kDipReach : 0; k < std::min(frames, p + kDipReach); ++k)
            loudest = std::max(loudest, db(k));
        cost[p] = 0.5 * (db(p - 1) + db(p)) - loudest;
    }
    return cost;
}

// How many of the span's level frames up to each one are voiced: a running sum.
std::vector<size_t> VoicedSums(const Levels& levels, const PitchTrack& track, size_t first,
                               size_t frames) {
    std::vector<size_t> sums(frames + 1, 0);
    for (size_t k = 0; k < frames; ++k) {
        const double middle = (static_cast<double>(first + k) + 0.5) * levels.hop;
        sums[k + 1] = sums[k] + (track.At(middle, 0) > 0 ? 1 : 0);
    }
    return sums;
}

}  // namespace

float Levels::QuietRms() const {
    return static_cast<float>(std::pow(10.0, threshold / 20));
}

Levels MeasureLevels(const std::vector<float>& samples, int rate) {
    Levels levels;
    levels.hop = std::max<size_t>(1, static_cast<size_t>(rate * kFrameSeconds));
    for (size_t at = 0; at < samples.size(); at += levels.hop) {
        const size_t end = std::min(samples.size(), at + levels.hop);
        double sum = 0;
        for (size_t i = at; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        levels.db.push_back(Db(sum / static_cast<double>(end - at)));
    }
    if (levels.db.empty()) return levels;
    std::vector<double> sorted = levels.db;
    std::sort(sorted.begin(), sorted.end());
    const double room = sorted[sorted.size() / 10];
    levels.threshold = std::max(room + kOverRoom, sorted.back() - kUnderPeak);
    return levels;
}

double VoicedSeconds(const PitchTrack& track, int rate) {
    const std::vector<bool> voiced = VoicedRuns(track);
    return static_cast<double>(std::count(voiced.begin(), voiced.end(), true)) * track.hop / rate;
}

Span VoicedSpan(const Levels& levels, const PitchTrack& track, size_t sampleCount) {
    const std::vector<bool> voiced = VoicedRuns(track);
    auto first = std::find(voiced.begin(), voiced.end(), true);
    auto last = std::find(voiced.rbegin(), voiced.rend(), true);
    if (first == voiced.end() || levels.hop == 0) return {};
    auto sampleOf = [&](size_t frame) {
        return static_cast<double>(frame) * track.hop + track.centre;
    };
    auto at = [&](double sample) {
        return static_cast<size_t>(std::clamp(sample, 0.0, static_cast<double>(sampleCount)));
    };
    size_t from = at(sampleOf(static_cast<size_t>(first - voiced.begin())) - 0.5 * track.hop);
    size_t to = at(sampleOf(static_cast<size_t>(voiced.rend() - last) - 1) + 0.5 * track.hop);
    // Out over the consonants, as far as the voice is louder than the room.
    const auto lead = static_cast<size_t>(kLeadSeconds / kFrameSeconds);
    const auto tail = static_cast<size_t>(kTailSeconds / kFrameSeconds);
    size_t frame = from / levels.hop;
    for (size_t n = 0; n < lead && frame > 0 && levels.Active(frame - 1); ++n) --frame;
    from = std::min(from, frame * levels.hop);
    frame = to / levels.hop;
    for (size_t n = 0; n < tail && levels.Active(frame + 1); ++n) ++frame;
    to = std::max(to, std::min(sampleCount, (frame + 1) * levels.hop));
    return {from, to};
}

std::vector<size_t> Cuts(const Levels& levels, const PitchTrack& track, const Span& span,
                         const std::vector<double>& notes) {
    const size_t pieces = notes.size();
    const size_t frames = span.Size() / std::max<size_t>(1, levels.hop);
    if (pieces == 0 || frames < pieces * kShortestPiece || levels.db.empty()) return {};
    const size_t first = span.from / levels.hop;
    const std::vector<double> dip = DipCosts(levels, first, frames);
    const std::vector<size_t> voiced = VoicedSums(levels, track, first, frames);
    double total = 0;
    for (double length : notes) total += length;
    const double enough = static_cast<double>(std::min(kFewestVoiced, voiced.back() / pieces));
    auto pieceCost = [&](size_t piece, size_t from, size_t to) {
        const double share = std::max(1.0, static_cast<double>(frames) * notes[piece] / total);
        const double ratio = std::log(static_cast<double>(to - from) / share);
        const double vowel = static_cast<double>(voiced[to] - voiced[from]) < enough ? kNoVowel : 0;
        return kLengthWeight / std::log(2.0) / std::log(2.0) * ratio * ratio + vowel;
    };
    // best[j][p]: the cheapest j pieces ending at frame p; from[j][p]: where the last began.
    constexpr double kNone = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> best(pieces + 1, std::vector<double>(frames + 1, kNone));
    std::vector<std::vector<size_t>> from(pieces + 1, std::vector<size_t>(frames + 1, 0));
    best[0][0] = 0;
    for (size_t j = 1; j <= pieces; ++j) {
        for (size_t p = j * kShortestPiece; p <= frames; ++p) {
            if (j == pieces && p != frames) continue;
            const double here = j < pieces ? dip[p] : 0;
            for (size_t q = (j - 1) * kShortestPiece; q + kShortestPiece <= p; ++q) {
                if (best[j - 1][q] == kNone) continue;
                const double cost = best[j - 1][q] + pieceCost(j - 1, q, p) + here;
                if (cost < best[j][p]) best[j][p] = cost, from[j][p] = q;
            }
        }
    }
    std::vector<size_t> cuts(pieces + 1);
    size_t p = frames;
    for (size_t j = pieces; j > 0; --j) {
        cuts[j] = span.from + p * levels.hop;
        p = from[j][p];
    }
    cuts[0] = span.from;
    cuts[pieces] = span.to;
    return cuts;
}

Span Trimmed(const Levels& levels, Span piece) {
    if (levels.hop == 0) return piece;
    const size_t shortest = kShortestPiece * levels.hop;
    while (piece.Size() > shortest && !levels.Active(piece.from / levels.hop))
        piece.from = std::min(piece.to, (piece.from / levels.hop + 1) * levels.hop);
    while (piece.Size() > shortest && !levels.Active((piece.to - 1) / levels.hop))
        piece.to = std::max(piece.from, ((piece.to - 1) / levels.hop) * levels.hop);
    return piece;
}

}  // namespace ff::voice
