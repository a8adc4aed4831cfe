// Line breaking on its own, over letters of a fixed width: at words, a line takes as many
// as fit; at phrases, a line breaks only between phrases and the text shrinks, down to a
// least size, until its lines fit the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/LineBreaking.h"

namespace ff {
namespace {

// Every character half the pixel size wide.
glm::vec2 HalfEm(void*, const std::string& text, int pixelSize) {
    return {0.5f * static_cast<float>(pixelSize * text.size()), kLineHeight * pixelSize};
}

const TextMeasure kHalfEm{HalfEm, nullptr};

TEST(LineBreaking, PhrasesEndAfterTheirMarkAndKeepIt) {
    struct Case {
        std::string text;
        std::vector<std::string> phrases;
    };
    const std::vector<Case> cases = {
        {"DADDY FINGER, DADDY FINGER, WHERE ARE YOU ?",
         {"DADDY FINGER,", "DADDY FINGER,", "WHERE ARE YOU ?"}},
        {"HERE I AM, HERE I AM, HOW DO YOU DO?", {"HERE I AM,", "HERE I AM,", "HOW DO YOU DO?"}},
        {"Tap helps drag:\na tap moves a member home",
         {"Tap helps drag:", "", "a tap moves a member home"}},
        {"FINGER FAMILY", {"FINGER FAMILY"}},
        {"3,5 and 1.5 stay whole", {"3,5 and 1.5 stay whole"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitPhrases(c.text), c.phrases) << c.text;
}

TEST(LineBreaking, AtPhrasesALineBreaksOnlyBetweenThemAtTheLargestSizeThatFits) {
    const std::string call = "DADDY FINGER, DADDY FINGER, WHERE ARE YOU ?";  // 43 letters
    const std::string answer = "HERE I AM, HERE I AM, HOW DO YOU DO?";
    struct Case {
        std::string text;
        glm::vec2 box;
        int pixelSize;
        std::vector<std::string> lines;
        int drawnSize;
    };
    const std::vector<Case> cases = {
        // Room for all: one line at the size asked.
        {call, {430, 40}, 20, {call}, 20},
        // Room for two phrases a line: the third goes on its own, nothing shrinks.
        {call, {300, 60}, 20, {"DADDY FINGER, DADDY FINGER,", "WHERE ARE YOU ?"}, 20},
        // Where word breaking would leave "DO?" alone, the answer breaks at its comma.
        {answer, {340, 60}, 20, {"HERE I AM, HERE I AM,", "HOW DO YOU DO?"}, 20},
        // Two phrases need 270 at 20: the text shrinks until they fit 240 (at 17).
        {call, {240, 60}, 20, {"DADDY FINGER, DADDY FINGER,", "WHERE ARE YOU ?"}, 17},
        // Three lines would not fit the height: smaller, on two.
        {call, {200, 50}, 20, {"DADDY FINGER, DADDY FINGER,", "WHERE ARE YOU ?"}, 14},
        // Fits at no size down to the least: the least, each phrase whole, one a line.
        {call, {40, 200}, 20, {"DADDY FINGER,", "DADDY FINGER,", "WHERE ARE YOU ?"}, 12},
        // A break the text asks for stays.
        {"Music:\nsongs and tunes", {300, 60}, 20, {"Music:", "songs and tunes"}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.box.x) + "x" + std::to_string(c.box.y));
        const BrokenText broken = BreakAtPhrases(c.text, c.box, c.pixelSize, kHalfEm);
        EXPECT_EQ(broken.lines, c.lines);
        EXPECT_EQ(broken.pixelSize, c.drawnSize);
    }
}

TEST(LineBreaking, AtWordsALineTakesAsManyAsFit) {
    EXPECT_EQ(BreakAtWords("HERE I AM, HERE I AM, HOW DO YOU DO?", 340, 20, kHalfEm),
              (std::vector<std::string>{"HERE I AM, HERE I AM, HOW DO YOU", "DO?"}));
    EXPECT_EQ(BreakAtWords("Parents:\nhold 2 s", 300, 20, kHalfEm),
              (std::vector<std::string>{"Parents:", "hold 2 s"}));
    EXPECT_EQ(BreakAtWords("unbreakable", 10, 20, kHalfEm),
              (std::vector<std::string>{"unbreakable"}));
}

TEST(LineBreaking, NamesReadBackAndAStrangeOneIsRefused) {
    for (LineBreaking breaking : {LineBreaking::Words, LineBreaking::Phrases}) {
        LineBreaking read = LineBreaking::Words;
        EXPECT_TRUE(ParseLineBreaking(LineBreakingName(breaking), read));
        EXPECT_EQ(read, breaking);
    }
    LineBreaking kept = LineBreaking::Phrases;
    EXPECT_FALSE(ParseLineBreaking("sentences", kept));
    EXPECT_EQ(kept, LineBreaking::Phrases);
}

}  // namespace
}  // namespace ff
