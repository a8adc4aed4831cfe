/*
 * Turns a song's lyric JSON into lines of timed words and finds the word sung at a given moment.
 * Parsing is all or nothing: the first bad line fails the whole file and leaves its reason in the
 * error string. Lines that pass have one timing for each word of their text, so an index from
 * SungAt also counts words in the text.
 */
#include "rhyme/SungLyrics.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/TextWords.h"

namespace ff {

namespace {

// A game frame's clock may stand a hair short of a note written in seconds.
constexpr double kSlack = 1e-6;

// Refuses what is not a number, infinite values and negative ones; zero passes.
bool Seconds(const nlohmann::json& value, double& seconds) {
    if (!value.is_number()) return false;
    seconds = value.get<double>();
    return std::isfinite(seconds) && seconds >= 0;
}

std::optional<SungLine> ReadLine(const nlohmann::json& line, std::string& error) {
    if (!line.is_object() || !line.contains("text") || !line["text"].is_string() ||
        !line.contains("words") || !line["words"].is_array()) {
        error = "a line without its text and words";
        return std::nullopt;
    }
    SungLine read{line["text"].get<std::string>(), {}};
    for (const auto& word : line["words"]) {
        SungWord sung;
        // The object test comes first because value() throws on anything else. A missing key
        // yields a null, which Seconds refuses.
        if (!word.is_object() || !Seconds(word.value("start", nlohmann::json()), sung.start) ||
            !Seconds(word.value("seconds", nlohmann::json()), sung.seconds)) {
            error = "a word of \"" + read.text + "\" without its start and length in seconds";
            return std::nullopt;
        }
        read.words.push_back(sung);
    }
    if (read.words.size() != TextWords(read.text).size()) {
        error = "\"" + read.text + "\" has " + std::to_string(read.words.size()) +
                " sung words for " + std::to_string(TextWords(read.text).size()) + " words";
        return std::nullopt;
    }
    return read;
}

}  // namespace

std::optional<std::vector<SungLine>> ParseSungLyrics(const std::string& text, std::string& error) {
    // With exceptions turned off, broken JSON comes back as a discarded value, tested below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("lines") ||
        !doc["lines"].is_array()) {
        error = "not an object with a list of lines";
        return std::nullopt;
    }
    std::vector<SungLine> lines;
    for (const auto& line : doc["lines"]) {
        std::optional<SungLine> read = ReadLine(line, error);
        if (!read) return std::nullopt;
        lines.push_back(std::move(*read));
    }
    return lines;
}

const SungLine* SungAt(const std::vector<SungLine>& lines, double seconds, int& index) {
    index = -1;
    for (const SungLine& line : lines)
        for (std::size_t i = 0; i < line.words.size(); ++i) {
            const SungWord& word = line.words[i];
            // The slack shifts both ends alike: a word at 2.0 s held 0.5 s is lit from 1.999999 to
            // just before 2.499999, where a word starting at 2.5 takes over. Should words overlap,
            // the first in file order wins.
            if (seconds + kSlack >= word.start && seconds + kSlack < word.start + word.seconds) {
                index = static_cast<int>(i);
                return &line;
            }
        }
    return nullptr;
}

}  // namespace ff
