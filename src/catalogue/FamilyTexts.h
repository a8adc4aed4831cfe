// The fixed texts the scenes share: the members' names in member order, the rhyme's
// line for each member and the easing curves a member's flight is drawn from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

inline constexpr std::array<std::string_view, 5> kFingerNames = {"dad", "mom", "bro", "sis",
                                                                 "baby"};
inline constexpr std::array<std::string_view, 5> kLyrics = {
    "DADDY FINGER, DADDY FINGER, WHERE ARE YOU ?", "MOMMY FINGER, MOMMY FINGER, WHERE ARE YOU?",
    "BROTHER FINGER, BROTHER FINGER, WHERE ARE YOU?",
    "SISTER FINGER, SISTER FINGER, WHERE ARE YOU?", "BABY FINGER, BABY FINGER, WHERE ARE YOU?"};
inline constexpr std::array<std::string_view, 8> kEasytypes = {
    "easeOutBack",    "easeInOutExpo", "easeInOutQuad", "easeOutCubic",
    "easeInOutCubic", "easeOutQuart",  "easeOutCirc",   "easeOutSine"};

// The members' names as the scenes keep them.
inline std::vector<std::string> FingerNameList() {
    return {kFingerNames.begin(), kFingerNames.end()};
}

}  // namespace ff
