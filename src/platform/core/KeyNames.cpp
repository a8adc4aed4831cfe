/*
 * Looks a key name up in three steps, the first match winning. The table of named keys comes
 * first, then a single lower-case letter or digit, then f1 to f12. Matching is exact, so "Space"
 * or "A" gives no code.
 */
#include "platform/core/KeyNames.h"

#include <array>
#include <utility>

namespace ff {

namespace {

// The codes are the characters' own (and SDL's for these keys), so a window's key
// event and a script's line name a key alike.
constexpr std::array<std::pair<const char*, int>, 10> kNamedKeys{{{"space", ' '},
                                                                  {"return", '\r'},
                                                                  {"enter", '\r'},
                                                                  {"tab", '\t'},
                                                                  {"escape", 27},
                                                                  {"backspace", 8},
                                                                  {"up", 0x40000052},
                                                                  {"down", 0x40000051},
                                                                  {"left", 0x40000050},
                                                                  {"right", 0x4000004F}}};

constexpr int kFirstFunctionKey = 0x4000003A;  // F1; F2 to F12 follow it

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Takes "f" and a number from 1 to 12 without a leading zero, so "f01" and "f13" give none; "f12"
// gives 0x4000003A + 11 = 0x40000045.
std::optional<int> FunctionKey(const std::string& name) {
    // At most two digits get through, which also keeps the sum below from overflowing.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f') return std::nullopt;
    int number = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        number = number * 10 + (name[i] - '0');
    }
    if (number < 1 || number > 12 || name[1] == '0') return std::nullopt;
    return kFirstFunctionKey + number - 1;
}

}  // namespace

std::optional<int> KeyCodeNamed(const std::string& name) {
    for (const auto& [keyName, code] : kNamedKeys)
        if (name == keyName) return code;
    // A lone "f" is answered here as a letter; the code is the character's own value, 97 for "a".
    if (name.size() == 1 && IsLetterOrDigit(name[0])) return name[0];
    return FunctionKey(name);
}

}  // namespace ff
