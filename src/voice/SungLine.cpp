// The recording is levelled, its voice found and cut into one piece a note; each piece is sung
// on its own, with a little of the recording either side, and laid on its note, its vowel on
// the note's start and the consonant before it just ahead, as a singer places them; each join
// is a short equal-power cross-fade, so the pieces' pitches meet without a click.
#include "voice/SungLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "voice/Loudness.h"
#include "voice/Pitch.h"
#include "voice/SungPiece.h"
#include "voice/Syllables.h"

namespace ff {

namespace {

using voice::Levels;
using voice::PitchTrack;
using voice::Span;

constexpr int kLowestRate = 8000, kHighestRate = 192000;
constexpr double kShortestRecording = 0.25, kLongestRecording = 30;  // seconds
constexpr double kShortestVoice = 0.3, kLeastVoiced = 0.15;          // seconds
constexpr double kSomeVoice = 0.04;  // less is the room's noise, not a voice
constexpr double kLongestLine = 60;  // seconds
constexpr size_t kMostNotes = 64;
constexpr double kLowestNote = 24, kHighestNote = 108;
constexpr float kSilentPeak = 1e-4f;  // -80 dBFS
constexpr float kLevelledPeak = 0.5f;
constexpr double kMarginSeconds = 0.012, kJoinSeconds = 0.01, kFirstFadeSeconds = 0.005;
constexpr double kLastFadeSeconds = 0.03;
constexpr double kLongestConsonant = 0.08, kMostOfNoteBefore = 0.4;
// As loud as the baked voices, and never over their peak ceiling.
constexpr double kLoudness = -18;
constexpr float kCeiling = 0.9f;

SungLineResult Fail(int rate, const std::string& why) {
    return {{}, rate, why};
}

std::string Seconds(double seconds) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << seconds << " s";
    return out.str();
}

std::string BadNotes(const std::vector<LineNote>& notes) {
    if (notes.empty()) return "the line has no notes";
    if (notes.size() > kMostNotes) return "the line has more than 64 notes";
    double previous = 0;
    for (const LineNote& n : notes) {
        if (!std::isfinite(n.start) || !std::isfinite(n.length) || !std::isfinite(n.midi))
            return "a note's time or pitch is not a number";
        if (n.start < previous || n.length <= 0 || n.start + n.length > kLongestLine)
            return "the notes are not in order within a minute";
        if (n.midi < kLowestNote || n.midi > kHighestNote) return "a note is outside C1 to C8";
        previous = n.start;
    }
    return "";
}

std::string BadRecording(const std::vector<float>& recorded, int rate) {
    if (rate < kLowestRate || rate > kHighestRate)
        return "the recording's rate " + std::to_string(rate) + " Hz is not 8 to 192 kHz";
    const double seconds = static_cast<double>(recorded.size()) / rate;
    if (seconds < kShortestRecording)
        return "the recording is too short (" + Seconds(seconds) + ")";
    if (seconds > kLongestRecording)
        return "the recording is too long (" + Seconds(seconds) + "; at most 30 s)";
    if (!std::all_of(recorded.begin(), recorded.end(), [](float v) { return std::isfinite(v); }))
        return "the recording is damaged (samples that are not numbers)";
    return "";
}

// The recording without its offset, its peak at kLevelledPeak; empty when it is silent.
std::vector<float> Levelled(const std::vector<float>& recorded) {
    double mean = 0;
    for (float v : recorded) mean += v;
    mean /= static_cast<double>(recorded.size());
    float peak = 0;
    for (float v : recorded) peak = std::max(peak, std::fabs(v - static_cast<float>(mean)));
    if (peak < kSilentPeak) return {};
    std::vector<float> x(recorded.size());
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = (recorded[i] - static_cast<float>(mean)) * kLevelledPeak / peak;
    return x;
}

double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

size_t SampleOf(double seconds, int rate) {
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * rate));
}

// The gain of a fade that rises over [from, to): equal power against the one falling there.
double Rise(double at, double from, double to) {
    if (at <= from) return 0;
    if (at >= to) return 1;
    return std::sin(0.5 * std::numbers::pi * (at - from) / (to - from));
}

// Where a piece is sung: from its note's start to its end, less the consonant it begins with,
// sung just before the note so its vowel comes in on the beat (seconds).
struct Place {
    double start = 0, end = 0;
};

// The consonant before each piece's vowel, as long as it is sung: none before the first note
// (the line is silent until then), and never much of the note before.
std::vector<double> Consonants(const std::vector<Span>& pieces, const PitchTrack& track, int rate,
                               const std::vector<LineNote>& notes) {
    std::vector<double> lead(pieces.size() + 1, 0.0);
    for (size_t i = 1; i < pieces.size(); ++i) {
        const double said = voice::UnvoicedLead(track, pieces[i]) / rate * voice::kConsonantPace;
        lead[i] = std::min({said, kLongestConsonant, kMostOfNoteBefore * notes[i - 1].length});
    }
    return lead;
}

// Lays a sung piece onto the line at its place: it rises around the place's start and falls
// around its end, under the next piece's rise; the first rises from its start and the last
// falls before its end.
void Lay(std::vector<float>& line, const voice::SungPiece& sung, Place place, bool first, bool last,
         int rate) {
    const double start = place.start * rate, end = place.end * rate;
    const double join = kJoinSeconds * rate;
    const double riseFrom = first ? start : start - join;
    const double riseTo = first ? start + kFirstFadeSeconds * rate : start + join;
    const double fallFrom = last ? end - kLastFadeSeconds * rate : end - join;
    const double fallTo = last ? end : end + join;
    const double origin = start - static_cast<double>(sung.lead);
    for (size_t k = 0; k < sung.samples.size(); ++k) {
        const double at = origin + static_cast<double>(k);
        if (at < 0 || at >= static_cast<double>(line.size())) continue;
        const double fall = Rise(at, fallFrom, fallTo);
        const double gain = Rise(at, riseFrom, riseTo) * std::sqrt(1 - fall * fall);
        line[static_cast<size_t>(at)] += static_cast<float>(sung.samples[k] * gain);
    }
}

// Each piece sung on its note and laid on the line.
std::vector<float> SingPieces(const std::vector<float>& x, int rate, const Levels& levels,
                              const PitchTrack& track, const Span& span,
                              const std::vector<size_t>& cuts, const std::vector<LineNote>& notes) {
    const double lineLevel = voice::MedianPitch(track, span.from, span.to);
    std::vector<float> line(SampleOf(notes.back().start + notes.back().length, rate), 0.0f);
    std::vector<Span> pieces;
    for (size_t i = 0; i < notes.size(); ++i)
        pieces.push_back(voice::Trimmed(levels, {cuts[i], cuts[i + 1]}));
    const std::vector<double> lead = Consonants(pieces, track, rate, notes);
    for (size_t i = 0; i < notes.size(); ++i) {
        const Place place{notes[i].start - lead[i], notes[i].start + notes[i].length - lead[i + 1]};
        voice::PieceToSing job;
        job.piece = pieces[i];
        job.margin = SampleOf(kMarginSeconds, rate);
        job.level = voice::MedianPitch(track, job.piece.from, job.piece.to, 3);
        job.lineLevel = lineLevel;
        job.quiet = levels.QuietRms();
        job.noteHz = NoteHz(notes[i].midi);
        job.length = std::max<size_t>(1, SampleOf(place.end - place.start, rate));
        job.consonant = SampleOf(lead[i], rate);
        Lay(line, voice::SingPiece(x, rate, track, job), place, i == 0, i + 1 == notes.size(),
            rate);
    }
    return line;
}

}  // namespace

SungLineResult SingOnNotes(const std::vector<float>& recorded, int rate,
                           const std::vector<LineNote>& notes) {
    if (std::string why = BadRecording(recorded, rate); !why.empty()) return Fail(rate, why);
    if (std::string why = BadNotes(notes); !why.empty()) return Fail(rate, why);
    const std::vector<float> x = Levelled(recorded);
    if (x.empty()) return Fail(rate, "the recording is silent");
    const Levels levels = voice::MeasureLevels(x, rate);
    const PitchTrack track = voice::TrackPitch(x, rate, levels.QuietRms());
    const double voiced = voice::VoicedSeconds(track, rate);
    if (voiced < kSomeVoice)
        return Fail(rate, "no voice in the recording, only noise or silence (" + Seconds(voiced) +
                              " of it voiced)");
    const Span span = voice::VoicedSpan(levels, track, x.size());
    const double spoken = static_cast<double>(span.Size()) / rate;
    if (spoken < kShortestVoice || voiced < kLeastVoiced)
        return Fail(rate, "the voice in the recording is too short (" + Seconds(spoken) + ", " +
                              Seconds(voiced) + " of it voiced)");
    std::vector<double> lengths;
    for (const LineNote& n : notes) lengths.push_back(n.length);
    const std::vector<size_t> cuts = voice::Cuts(levels, track, span, lengths);
    if (cuts.empty())
        return Fail(rate, "the voice in the recording is too short (" + Seconds(spoken) + ") for " +
                              std::to_string(notes.size()) + " notes");
    std::vector<float> line = SingPieces(x, rate, levels, track, span, cuts, notes);
    voice::BringTo(line, rate, kLoudness, kCeiling);
    return {std::move(line), rate, ""};
}

}  // namespace ff
