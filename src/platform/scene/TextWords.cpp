/*
 * Splits a text into byte ranges in one pass, copying no characters.
 */
#include "platform/scene/TextWords.h"

#include <cctype>

namespace ff {

namespace {

// The cast matters: std::isalnum is undefined for negative values other than EOF.
bool InWord(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return std::isalnum(c) || c == '\'' || c >= 0x80;
}

}  // namespace

std::vector<WordSpan> TextWords(const std::string& text) {
    std::vector<WordSpan> words;
    for (std::size_t i = 0; i < text.size();) {
        if (!InWord(text[i])) {
            ++i;
            continue;
        }
        // Never stays empty, as this byte is in a word: "Hi, you" gives 0-2 and 4-7.
        WordSpan word{i, i};
        while (word.end < text.size() && InWord(text[word.end])) ++word.end;
        words.push_back(word);
        i = word.end;
    }
    return words;
}

}  // namespace ff
