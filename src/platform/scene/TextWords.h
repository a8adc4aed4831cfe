// The words of a label's text, as the song sings them: runs of letters, digits and
// apostrophes, the marks between them left out, so a lit word is lit without its comma.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ff {

struct WordSpan {
    std::size_t begin = 0, end = 0;  // bytes of the text, end past the last
    std::size_t Length() const { return end - begin; }
};

// The words of `text` in order. Bytes of UTF-8 sequences count as letters, so an accented
// word stays whole.
std::vector<WordSpan> TextWords(const std::string& text);

}  // namespace ff
