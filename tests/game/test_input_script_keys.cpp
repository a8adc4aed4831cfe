// Key lines of input scripts: "T key NAME" presses a named key at game time T, among the
// touches in time order, and a name that is no key fails with its line.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/InputScript.h"

namespace ff {
namespace {

struct KeyLine {
    const char* line;
    // Value expected in event.key: the character itself for printable keys, a large constant for
    // function keys.
    int code;
};

class ScriptKey : public ::testing::TestWithParam<KeyLine> {};

TEST_P(ScriptKey, ALineNamesItsKeyAtItsTime) {
    const auto presses = ParseInputScriptText(GetParam().line, "keys.txt");
    // Stops the test here on a wrong count, since indexing an empty result below would be
    // undefined.
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].event.kind, InputEvent::Kind::Key);
    EXPECT_EQ(presses[0].event.key, GetParam().code);
    EXPECT_DOUBLE_EQ(presses[0].time, 12.5);
}

// "return" and "enter" share '\r', and the tab line checks that repeated and trailing spaces are
// ignored. The f1 and f12 codes lie 11 apart (0x3A + 11 = 0x45).
INSTANTIATE_TEST_SUITE_P(
    Names, ScriptKey,
    ::testing::Values(KeyLine{"12.5 key space", ' '}, KeyLine{"12.5 key return", '\r'},
                      KeyLine{"12.5 key enter", '\r'}, KeyLine{"12.5 key a", 'a'},
                      KeyLine{"12.5 key 7", '7'}, KeyLine{"12.5   key   tab  ", '\t'},
                      KeyLine{"12.5 key f1", 0x4000003A}, KeyLine{"12.5 key f12", 0x40000045}));

TEST(ScriptKeyTest, KeysAndTouchesComeInTimeOrder) {
    // The times are written 3, 1, 2, so the order checked below needs sorting; the # line yields
    // no event.
    const auto events =
        ParseInputScriptText("3 key return\n1 down 10 20\n# a note\n2 up 10 20\n", "mixed.txt");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].event.kind, InputEvent::Kind::Down);
    EXPECT_EQ(events[1].event.kind, InputEvent::Kind::Up);
    EXPECT_EQ(events[2].event.kind, InputEvent::Kind::Key);
    EXPECT_DOUBLE_EQ(events[2].time, 3.0);
}

struct BadLine {
    const char* text;
    const char* message;  // what the error says, after the file and line
};

class ScriptKeyFault : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptKeyFault, FailsNamingTheFileTheLineAndTheFault) {
    try {
        ParseInputScriptText(GetParam().text, "keys.txt");
        ADD_FAILURE() << "no error for " << GetParam().text;
    } catch (const std::runtime_error& e) {
        // rfind from position 0 can match only at the start, so the message must be a prefix of
        // what() and more text may follow.
        EXPECT_EQ(std::string(e.what()).rfind(GetParam().message, 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptKeyFault,
    ::testing::Values(BadLine{"1 key space\n2 key spcae\n", "keys.txt:2: unknown key \"spcae\""},
                      BadLine{"\n\n3 key f13\n", "keys.txt:3: unknown key \"f13\""},
                      BadLine{"1 key F1\n", "keys.txt:1: unknown key \"F1\""},
                      BadLine{"1 key\n", "keys.txt:1: expected \"T key NAME\""},
                      BadLine{"-1 key space\n", "keys.txt:1: times must be finite"}));

}  // namespace
}  // namespace ff
