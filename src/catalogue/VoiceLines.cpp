#include "catalogue/VoiceLines.h"

#include <cstddef>

namespace ff {

namespace {

constexpr double kBeat = 0.5;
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
constexpr std::array<BeatNote, 7> kQuestion{
    {{0, 1, 62}, {1, 1, 59}, {2, 1, 62}, {3, 1, 59}, {4, 1, 60}, {5, 1, 59}, {6, 2, 57}}};
constexpr std::array<BeatNote, 10> kAnswerNotes{{{0, 0.5, 62},
                                                 {0.5, 0.5, 62},
                                                 {1, 1, 59},
                                                 {2, 0.5, 62},
                                                 {2.5, 0.5, 62},
                                                 {3, 1, 59},
                                                 {4, 0.5, 57},
                                                 {4.5, 0.5, 59},
                                                 {5, 1, 60},
                                                 {6, 2, 55}}};

std::size_t Index(VoiceLine line) {
    return static_cast<std::size_t>(line);
}

template <std::size_t N>
std::vector<VoiceNote> InSeconds(const std::array<BeatNote, N>& notes, double higher) {
    std::vector<VoiceNote> out;
    out.reserve(N);
    for (const BeatNote& n : notes)
        out.push_back({n.beat * kBeat, n.beats * kBeat, n.midi + higher});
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
    if (line == VoiceLine::kAnswer) return InSeconds(kAnswerNotes, 0);
    return InSeconds(kQuestion, kHigher[Index(line)]);
}

}  // namespace ff
