// Where a label's text breaks into lines and at what size it is drawn: at any space
// (words), or only between phrases, smaller when a phrase would not fit (phrases).
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace ff {

enum class LineBreaking { Words, Phrases };
const char* LineBreakingName(LineBreaking breaking);
bool ParseLineBreaking(const std::string& name, LineBreaking& breaking);

// Sizes a line of text in pixels at a pixel size, through whatever draws it.
struct TextMeasure {
    glm::vec2 (*measure)(void*, const std::string&, int) = nullptr;
    void* context = nullptr;
    float Width(const std::string& line, int pixelSize) const {
        return measure(context, line, pixelSize).x;
    }
};

// The height of a line of text as a share of its pixel size.
inline constexpr float kLineHeight = 1.2f;
// A text breaking between phrases shrinks to no less than this share of its size.
inline constexpr float kSmallestPhraseShare = 0.6f;

struct BrokenText {
    std::vector<std::string> lines;
    int pixelSize = 0;
};

// Fills each line with as many words as fit in `width`; '\n' always breaks.
std::vector<std::string> BreakAtWords(const std::string& text, float width, int pixelSize,
                                      const TextMeasure& measure);

// The phrases of a text: its pieces after each comma, colon, question or exclamation mark
// and full stop that a space follows, the mark kept with its phrase; '\n' ends one too.
std::vector<std::string> SplitPhrases(const std::string& text);

// Breaks only between phrases, as many to a line as fit, at the largest size from
// `pixelSize` down to kSmallestPhraseShare of it at which every line fits in `box`
// (width and height). A text that fits at no size gets the smallest, its phrases whole.
BrokenText BreakAtPhrases(const std::string& text, glm::vec2 box, int pixelSize,
                          const TextMeasure& measure);

}  // namespace ff
