/*
 * Files the note sequences of each voice line as numbered takes and records which take a sheet and
 * member use. Add reuses a take with the same notes or appends a new one, and TakeAt later looks
 * the number up. Take numbers are positions in the line's list, which only grows, so they stay
 * valid.
 */
#include "catalogue/LineTunes.h"

#include <cmath>

namespace ff {

namespace {

// The tune sheet's beats come from cue times in tenths of a second: the same phrase reached by
// two sums may differ in its last bits.
constexpr double kSameSeconds = 1e-6;

std::size_t Index(VoiceLine line) {
    return static_cast<std::size_t>(line);
}

bool SameNotes(const std::vector<VoiceNote>& a, const std::vector<VoiceNote>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].start - b[i].start) > kSameSeconds ||
            std::fabs(a[i].length - b[i].length) > kSameSeconds || a[i].midi != b[i].midi)
            return false;
    return true;
}

}  // namespace

double SungSeconds(const LineTake& take) {
    // Relies on the notes being in time order: a last note starting at 1.5 and lasting 0.5 gives
    // 2.0 seconds.
    return take.notes.empty() ? 0.0 : take.notes.back().start + take.notes.back().length;
}

std::size_t LineTunes::TakeOf(VoiceLine line, const std::vector<VoiceNote>& notes) const {
    const std::vector<LineTake>& ofLine = takes[Index(line)];
    for (std::size_t i = 0; i < ofLine.size(); ++i)
        if (SameNotes(ofLine[i].notes, notes)) return i;
    // The list's size means not found; Add and Has both test for it.
    return ofLine.size();
}

void LineTunes::Add(VoiceLine line, const std::string& sheet, int member,
                    std::vector<VoiceNote> notes, const std::string& name) {
    std::vector<LineTake>& ofLine = takes[Index(line)];
    const std::size_t take = TakeOf(line, notes);
    // The size returned for unknown notes is also the index the new take receives, so the place
    // below can use it either way.
    if (take == ofLine.size()) ofLine.push_back({ofLine.empty() ? "" : name, std::move(notes)});
    places[Index(line)].push_back({sheet, member, take});
}

const std::vector<LineTake>& LineTunes::Takes(VoiceLine line) const {
    const std::vector<LineTake>& ofLine = takes[Index(line)];
    return ofLine.empty() ? spoken : ofLine;
}

std::size_t LineTunes::TakeAt(VoiceLine line, std::string_view sheet, int member) const {
    // The first place added for a sheet and member wins; without a match the line's first take is
    // used.
    for (const Place& place : places[Index(line)])
        if (place.sheet == sheet && place.member == member) return place.take;
    return 0;
}

bool LineTunes::Has(VoiceLine line, const std::vector<VoiceNote>& notes) const {
    return TakeOf(line, notes) < takes[Index(line)].size();
}

bool LineTunes::Empty() const {
    for (const std::vector<LineTake>& ofLine : takes)
        if (!ofLine.empty()) return false;
    return true;
}

}  // namespace ff
