#include "catalogue/VoiceLines.h"

#include <cstddef>

namespace ff {

namespace {

// The rhyme's beats: its call phrase is 4.3 s of eight beats and its answer 4 s of eight, as
// the baked song sings them between the cues (the recorded-lines test holds these notes to the
// baked song's own).
constexpr double kQuestionBeat = 0.5375, kAnswerBeat = 0.5;
constexpr std::array<std::string_view, 6> kKeys{"where_dad", "where_mom",  "where_bro",
                                                "where_sis", "where_baby", "answer"};
constexpr std::array<std::string_view, 6> kWords{"Daddy finger, daddy finger, where are you?",
                                                 "Mommy finger, mommy finger, where are you?",
                                                 "Brother finger, brother finger, where are you?",
                                                 "Sister finger, sister finger, where are you?",
                                                 "Baby finger, baby finger, where are you?",
                                                 "Here I am, here I am, how do you do?"};
// Semitones over the home key each member's verse is sung at.
constexpr std::array<double, 5> kHigher{0, 0, 2, 2, 3};

struct BeatNote {
    double beat, beats, midi;
};
// In D major, where the songs are sung: A4 F#4 A4 F#4 G4 F#4 E4.
constexpr std::array<BeatNote, 7> kQuestion{
    {{0, 1, 69}, {1, 1, 66}, {2, 1, 69}, {3, 1, 66}, {4, 1, 67}, {5, 1, 66}, {6, 2, 64}}};
constexpr std::array<BeatNote, 10> kAnswerNotes{{{0, 0.5, 69},
                                                 {0.5, 0.5, 69},
                                                 {1, 1, 66},
                                                 {2, 0.5, 69},
                                                 {2.5, 0.5, 69},
                                                 {3, 1, 66},
                                                 {4, 0.5, 64},
                                                 {4.5, 0.5, 66},
                                                 {5, 1, 67},
                                                 {6, 2, 62}}};

std::size_t Index(VoiceLine line) {
    return static_cast<std::size_t>(line);
}

template <std::size_t N>
std::vector<VoiceNote> InSeconds(const std::array<BeatNote, N>& notes, double beat, double higher) {
    std::vector<VoiceNote> out;
    out.reserve(N);
    for (const BeatNote& n : notes) out.push_back({n.beat * beat, n.beats * beat, n.midi + higher});
    return out;
}

}  // namespace

std::string_view VoiceLineKey(VoiceLine line) {
    return kKeys[Index(line)];
}

VoiceLine QuestionOf(int member) {
    return kVoiceLines[static_cast<std::size_t>(member) % (kVoiceLines.size() - 1)];
}

std::string SungClipName(VoiceLine line) {
    return "voice/recorded/" + std::string(VoiceLineKey(line));
}

std::string_view VoiceLineWords(VoiceLine line) {
    return kWords[Index(line)];
}

std::vector<VoiceNote> VoiceLineNotes(VoiceLine line) {
    if (line == VoiceLine::kAnswer) return InSeconds(kAnswerNotes, kAnswerBeat, 0);
    return InSeconds(kQuestion, kQuestionBeat, kHigher[Index(line)]);
}

double SungLineSeconds(VoiceLine line) {
    const std::vector<VoiceNote> notes = VoiceLineNotes(line);
    return notes.empty() ? 0.0 : notes.back().start + notes.back().length;
}

}  // namespace ff
