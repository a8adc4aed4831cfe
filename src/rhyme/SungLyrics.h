// The sung lines of a rhyme's song as the baker writes them beside it (lyrics/<song>.json):
// each line's text and when each of its words is sung. Read and checked in one place, so a
// damaged file lights no word rather than a wrong one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ff {

struct SungWord {
    double start = 0;    // seconds from the song's start
    double seconds = 0;  // how long it is held
};

struct SungLine {
    std::string text;             // as the label shows it
    std::vector<SungWord> words;  // one a word of the text, in order
};

// The lines of the file's text; nothing, with `error` saying why, when it is no such file.
std::optional<std::vector<SungLine>> ParseSungLyrics(const std::string& text, std::string& error);

// Which word of `lines` is being sung `seconds` from the song's start: its line, and its
// index, or nullptr when none is.
const SungLine* SungAt(const std::vector<SungLine>& lines, double seconds, int& index);

}  // namespace ff
