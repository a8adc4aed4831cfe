/*
 * Maps voice lines and family members to their keys, words and clip names through constant tables.
 * A line indexes its table by its enum value, while a member number wraps round the five members.
 */
#include "catalogue/VoiceLines.h"

#include <cstddef>

namespace ff {

namespace {

// In the order of VoiceLine, as is kWords: Index uses the enum value directly, so a line added or
// moved there must move in both tables.
constexpr std::array<std::string_view, 6> kKeys{"where_dad", "where_mom",  "where_bro",
                                                "where_sis", "where_baby", "answer"};
constexpr std::array<std::string_view, 6> kWords{"Daddy finger, daddy finger, where are you?",
                                                 "Mommy finger, mommy finger, where are you?",
                                                 "Brother finger, brother finger, where are you?",
                                                 "Sister finger, sister finger, where are you?",
                                                 "Baby finger, baby finger, where are you?",
                                                 "Here I am, here I am, how do you do?"};
constexpr std::array<std::string_view, 5> kMemberWords{"daddy", "mommy", "brother", "sister",
                                                       "baby"};

std::size_t Index(VoiceLine line) {
    return static_cast<std::size_t>(line);
}

}  // namespace

std::string_view VoiceLineKey(VoiceLine line) {
    return kKeys[Index(line)];
}

// The modulus leaves out the last entry, the answer: member 4 gives the baby's question and 5
// wraps to dad's, so the answer never comes from here.
VoiceLine QuestionOf(int member) {
    return kVoiceLines[static_cast<std::size_t>(member) % (kVoiceLines.size() - 1)];
}

std::string SungClipName(VoiceLine line, std::string_view take) {
    std::string name = "voice/recorded/" + std::string(VoiceLineKey(line));
    // With take "2", the dad's question becomes voice/recorded/where_dad_2; an empty take adds no
    // underscore.
    if (!take.empty()) name += "_" + std::string(take);
    return name;
}

std::string_view VoiceMemberWord(int member) {
    return kMemberWords[static_cast<std::size_t>(member) % kMemberWords.size()];
}

std::string_view VoiceLineWords(VoiceLine line) {
    return kWords[Index(line)];
}

}  // namespace ff
