// A tune's line gives each word a beat, a length in beats and a note by name ("D4", "F#4",
// "Bb3"); the phrase a cue starts lasts until the next cue in a whole number of beats: whole
// bars at about 112 beats a minute where it is two bars or more, as many beats as fit where it
// is shorter. The baked song is laid out so; the sung line must meet its bars.
#include "voice/LineNotes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace ff {

namespace {

using nlohmann::json;

constexpr double kBeatSeconds = 0.535;
constexpr int kLowestNote = 24, kHighestNote = 108, kMostLift = 12;
constexpr double kMostBeats = 64;

std::runtime_error Bad(const std::string& what) {
    return std::runtime_error(what);
}

// The words of a line in lower case, without punctuation; "*" stays a word of its own.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto end = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '*') {
            end();
            words.emplace_back("*");
        } else if (std::isalnum(c) || c == '\'' || c >= 0x80) {
            word.push_back(static_cast<char>(std::tolower(c)));
        } else {
            end();
        }
    }
    end();
    return words;
}

bool Fits(const std::vector<std::string>& pattern, const std::vector<std::string>& words) {
    if (pattern.size() != words.size()) return false;
    for (size_t i = 0; i < words.size(); ++i)
        if (pattern[i] != "*" && pattern[i] != words[i]) return false;
    return true;
}

int Midi(const json& value) {
    static constexpr int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    const std::string name = value.is_string() ? value.get<std::string>() : "";
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw Bad("\"" + name + "\" is not a note name like \"D4\"");
    int pc = kClasses[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') pc += name[at++] == '#' ? 1 : -1;
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at])))
        throw Bad("the note \"" + name + "\" has no octave from 0 to 9");
    const int midi = 12 * (name[at] - '0' + 1) + pc;
    if (midi < kLowestNote || midi > kHighestNote)
        throw Bad("the note \"" + name + "\" is outside C1 to C8");
    return midi;
}

const json& TuneOf(const json& songs, const std::vector<std::string>& words) {
    const json& lines = songs.at("tunes").at("lines");
    for (const json& line : lines)
        if (Fits(Words(line.at("words").get<std::string>()), words)) return line;
    throw Bad("the tunes have no line for these words");
}

int LiftOf(const json& songs, const std::string& member) {
    const json& tunes = songs.at("tunes");
    if (member.empty() || !tunes.contains("higher")) return 0;
    const json& higher = tunes.at("higher");
    const auto found = higher.find(member);
    if (found == higher.end()) return 0;
    if (!found->is_number_integer() || std::abs(found->get<int>()) > kMostLift)
        throw Bad("\"higher\": \"" + member + "\" is not a whole number of semitones up to 12");
    return found->get<int>();
}

int BeatsFor(double seconds) {
    const double beats = seconds / kBeatSeconds;
    if (beats >= 6)
        return 4 * std::max(1, static_cast<int>(std::lround(seconds / (4 * kBeatSeconds))));
    return std::max(1, static_cast<int>(std::lround(beats)));
}

// The seconds a beat lasts in the phrase of the sheet's first cue with these words, from the
// member's first call on.
double BeatOf(const json& songs, const std::string& sheet, const std::vector<std::string>& words,
              const std::string& member) {
    if (!songs.contains(sheet)) throw Bad("there is no cue sheet \"" + sheet + "\"");
    const json& cues = songs.at(sheet).at("cues");
    const double length = songs.at(sheet).at("length").get<double>();
    size_t from = 0;
    for (size_t i = 0; i < cues.size() && !member.empty(); ++i) {
        const std::vector<std::string> said = Words(cues.at(i).at(1).get<std::string>());
        if (std::find(said.begin(), said.end(), member) != said.end()) {
            from = i;
            break;
        }
    }
    for (size_t i = from; i < cues.size(); ++i) {
        if (Words(cues.at(i).at(1).get<std::string>()) != words) continue;
        const double start = cues.at(i).at(0).get<double>();
        const double end = i + 1 < cues.size() ? cues.at(i + 1).at(0).get<double>() : length;
        if (!(end - start > 0.05))
            throw Bad("the cue at " + std::to_string(start) + " s has no time");
        return (end - start) / BeatsFor(end - start);
    }
    throw Bad("no cue of \"" + sheet + "\" sings these words");
}

std::vector<LineNote> Notes(const json& songs, const std::string& text, const std::string& member,
                            const std::string& sheet) {
    const std::vector<std::string> words = Words(text);
    if (words.empty()) throw Bad("the line has no words");
    const json& tune = TuneOf(songs, words);
    const double beat = BeatOf(songs, sheet, words, member);
    const int lift = LiftOf(songs, member);
    std::vector<LineNote> notes;
    for (const json& n : tune.at("notes")) {
        if (!n.is_array() || n.size() != 3 || !n[0].is_number() || !n[1].is_number())
            throw Bad("a note is not [beat, beats, \"name\"]");
        const double at = n[0].get<double>(), beats = n[1].get<double>();
        if (!(at >= 0 && at <= kMostBeats && beats > 0 && beats <= kMostBeats))
            throw Bad("a note's beat or length is outside 0 to 64 beats");
        notes.push_back({at * beat, beats * beat, static_cast<double>(Midi(n[2]) + lift)});
    }
    if (notes.size() != words.size())
        throw Bad("the tune has " + std::to_string(notes.size()) + " notes for " +
                  std::to_string(words.size()) + " words");
    return notes;
}

}  // namespace

LineNotesResult NotesOfLine(const nlohmann::json& songs, const std::string& words,
                            const std::string& member, const std::string& sheet) {
    try {
        return {Notes(songs, words, member, sheet), ""};
    } catch (const std::exception& e) {
        return {{}, "the tune sheet cannot sing \"" + words + "\": " + e.what()};
    }
}

}  // namespace ff
