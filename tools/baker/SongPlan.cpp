// Phrases of two bars or more are whole bars at about 112 beats a minute; shorter gaps between
// cues get as many beats as fit, so a tight sheet still gets a sensible tempo.
#include "SongPlan.h"

#include <algorithm>
#include <cmath>

namespace ff::baker {

namespace {

constexpr double kLeadIn = 0.3;  // less silence than this before the first cue is no phrase

int BeatsFor(double seconds) {
    double beats = seconds / kBeatSeconds;
    if (beats >= 6)
        return 4 * std::max(1, static_cast<int>(std::lround(seconds / (4 * kBeatSeconds))));
    return std::max(1, static_cast<int>(std::lround(beats)));
}

Phrase MakePhrase(double start, double end, const std::string& text, const Tunes& tunes, int lift) {
    int beats = BeatsFor(end - start);
    return {start, (end - start) / beats, beats, text, TuneFor(text, beats, tunes, lift)};
}

}  // namespace

std::vector<Phrase> PlanSong(const SongSheet& sheet, const Tunes& tunes) {
    std::vector<Phrase> phrases;
    const auto& cues = sheet.cues;
    if (cues.empty() || cues.front().time >= kLeadIn) {
        double end = cues.empty() ? sheet.seconds : cues.front().time;
        phrases.push_back(MakePhrase(0, end, "", tunes, 0));
    }
    int previousLift = 0;
    for (size_t i = 0; i < cues.size(); ++i) {
        double end = i + 1 < cues.size() ? cues[i + 1].time : sheet.seconds;
        const int named = LiftOf(cues[i].text, tunes);
        // The answer to a line that names someone is theirs, and as high.
        const int lift = named != 0 ? named : previousLift;
        previousLift = named;
        // Of two cues at the same moment only the later is sung: the earlier has no time.
        if (end - cues[i].time < 0.05) continue;
        phrases.push_back(MakePhrase(cues[i].time, end, cues[i].text, tunes, lift));
    }
    return phrases;
}

}  // namespace ff::baker
