/*
 * Turns a label's text into lines, measuring widths through the caller's TextMeasure. Breaking at
 * words is one greedy pass at a fixed size. Breaking at phrases splits the text once, then packs
 * the same phrases again at each smaller size until the lines fit the box. An empty string in the
 * phrase list stands for a '\n'; the splitter writes it and the packer reads it, so both must
 * agree on it.
 */
#include "platform/scene/LineBreaking.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/EnumNames.h"

namespace ff {

namespace {

constexpr std::array<const char*, 2> kBreakingNames = {"words", "phrases"};

bool EndsPhrase(char c) {
    return c == ',' || c == ':' || c == '?' || c == '!' || c == '.';
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Phrases packed greedily, a '\n' (a phrase of its own, empty) closing the line.
std::vector<std::string> PackPhrases(const std::vector<std::string>& phrases, float width,
                                     int pixelSize, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::string line;
    // Tells a line with a phrase on it from one not yet begun, so a '\n' at the very end adds no
    // empty line after it.
    bool open = false;
    for (const std::string& phrase : phrases) {
        if (phrase.empty()) {
            lines.push_back(line);
            line.clear();
            open = false;
            continue;
        }
        std::string candidate = line;
        if (open) candidate += ' ';
        candidate += phrase;
        // The width is tested only when the line already has a phrase, so one wider than the box
        // still gets a line of its own.
        if (open && measure.Width(candidate, pixelSize) > width) {
            lines.push_back(line);
            line = phrase;
        } else {
            line = candidate;
        }
        open = true;
    }
    if (open) lines.push_back(line);
    return lines;
}

bool Fits(const std::vector<std::string>& lines, glm::vec2 box, int pixelSize,
          const TextMeasure& measure) {
    // Three lines at 20 pixels need 1.2 * 60 = 72 units of height.
    if (kLineHeight * static_cast<float>(pixelSize * lines.size()) > box.y) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return measure.Width(line, pixelSize) <= box.x;
    });
}

}  // namespace

const char* LineBreakingName(LineBreaking breaking) {
    return EnumName(kBreakingNames, breaking);
}

bool ParseLineBreaking(const std::string& name, LineBreaking& breaking) {
    return ParseEnumName(kBreakingNames, name, breaking);
}

std::vector<std::string> BreakAtWords(const std::string& text, float width, int pixelSize,
                                      const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
        // Spaces in a row, or at the start, end an empty word, which is dropped here, so they
        // collapse into one break.
        if (word.empty()) return;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && measure.Width(candidate, pixelSize) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ')
            flushWord();
        else if (c == '\n') {
            flushWord();
            // Pushed even when empty, so two '\n' in a row keep a blank line between them.
            lines.push_back(line);
            line.clear();
        } else
            word += c;
    }
    flushWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> SplitPhrases(const std::string& text) {
    std::vector<std::string> phrases;
    std::string phrase;
    auto close = [&] {
        std::string whole = Trimmed(phrase);
        if (!whole.empty()) phrases.push_back(std::move(whole));
        phrase.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            close();
            phrases.emplace_back();  // the line ends here
            continue;
        }
        phrase += c;
        // The mark must end the text or meet a space: "3.5" stays whole, and "Wait... what" splits
        // after the third dot.
        if (EndsPhrase(c) && (i + 1 == text.size() || text[i + 1] == ' ')) close();
    }
    close();
    return phrases;
}

BrokenText BreakAtPhrases(const std::string& text, glm::vec2 box, int pixelSize,
                          const TextMeasure& measure) {
    const std::vector<std::string> phrases = SplitPhrases(text);
    // At 24 pixels the share is 14.4, rounded up to 15: the loop tests 24 down to 16, and 15 is
    // returned below without a test.
    const int smallest = std::max(
        1, static_cast<int>(std::ceil(kSmallestPhraseShare * static_cast<float>(pixelSize))));
    for (int size = pixelSize; size > smallest; --size) {
        auto lines = PackPhrases(phrases, box.x, size, measure);
        if (Fits(lines, box, size, measure)) return {std::move(lines), size};
    }
    return {PackPhrases(phrases, box.x, smallest, measure), smallest};
}

}  // namespace ff
