// The lines a parent can record: each member's question and the one answer, and the baked
// clips each stands in for.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

enum class VoiceLine { kWhereDad, kWhereMom, kWhereBro, kWhereSis, kWhereBaby, kAnswer };

inline constexpr std::array<VoiceLine, 6> kVoiceLines{VoiceLine::kWhereDad,  VoiceLine::kWhereMom,
                                                      VoiceLine::kWhereBro,  VoiceLine::kWhereSis,
                                                      VoiceLine::kWhereBaby, VoiceLine::kAnswer};

// One sung note, in seconds from the line's start.
struct VoiceNote {
    double start = 0;
    double length = 0;
    double midi = 60;
};

// The file and clip stem: "where_dad" ... "answer".
std::string_view VoiceLineKey(VoiceLine line);
// The member's question (0 dad .. 4 baby), or the answer.
VoiceLine QuestionOf(int member);
// The name of the sung clip made from a recording, as traces and the mix see it; `take` names
// one of the line's other sung copies (LineTunes), empty its first.
std::string SungClipName(VoiceLine line, std::string_view take = {});
// The member whose verse the tune sheet's cues name in their words: "daddy" .. "baby".
std::string_view VoiceMemberWord(int member);
// The words, for the parent reading them out.
std::string_view VoiceLineWords(VoiceLine line);
// How long a recording of a line may be.
inline constexpr double kRecordSeconds = 5.0;

}  // namespace ff
