// Notes are written by name ("D4", "F#4", "Bb3") and chords by root and quality ("G", "Em"),
// each chord's root in the bass octave from E2 up to D#3; "highest", a note, is the top of the
// singers' reach that no lifted verse passes. Sizes are bounded, so a wrong number cannot make
// the baker run for long.
#include "TuneSheet.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "SongSheet.h"

namespace ff::baker {

namespace {

using nlohmann::json;

constexpr size_t kMostLines = 50, kMostNotes = 64;
constexpr double kLongestNote = 64;  // beats
// MIDI numbers: Note computes 12 * (octave + 1) + pitch class, so 24 is C1 and 96 is C7. Its error
// message spells out those two names and has to change with these limits.
constexpr int kLowestNote = 24, kHighestNote = 96, kMostLift = 12;
constexpr int kLowestBass = 40;  // E2

// Returns the exception rather than throwing it, so each check reads as a throw. The text ends up
// inside ReadTunes' message, after the file name and "tunes".
std::runtime_error Bad(const std::string& what) {
    return std::runtime_error(what);
}

// The pitch class of a name's first letter and sharp or flat; the rest of the name is left in
// `rest`.
int PitchClass(const std::string& name, std::string& rest) {
    static const std::string letters = "CDEFGAB";
    static const int classes[] = {0, 2, 4, 5, 7, 9, 11};
    const size_t letter = name.empty() ? std::string::npos : letters.find(name[0]);
    if (letter == std::string::npos) throw Bad("\"" + name + "\" does not start with A to G");
    int pc = classes[letter];
    size_t at = 1;
    // At most one sharp or flat is taken. In "C##4" the second "#" stays in `rest`, where Note
    // refuses it as an octave.
    if (at < name.size() && (name[at] == '#' || name[at] == 'b')) pc += name[at++] == '#' ? 1 : -1;
    rest = name.substr(at);
    return (pc + 12) % 12;
}

int Note(const json& value) {
    if (!value.is_string()) throw Bad("a note is not a name like \"D4\"");
    const std::string name = value.get<std::string>();
    std::string octave;
    const int pc = PitchClass(name, octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9')
        throw Bad("the note \"" + name + "\" has no octave from 0 to 9");
    // D4 gives 12 * (4 + 1) + 2 = 62, and A4 gives 69.
    const int midi = 12 * (octave[0] - '0' + 1) + pc;
    if (midi < kLowestNote || midi > kHighestNote)
        throw Bad("the note \"" + name + "\" is outside C1 to C7");
    return midi;
}

Chord ChordOf(const json& value) {
    if (!value.is_string()) throw Bad("a chord is not a name like \"G\" or \"Em\"");
    const std::string name = value.get<std::string>();
    std::string quality;
    const int pc = PitchClass(name, quality);
    if (quality != "" && quality != "m") throw Bad("the chord \"" + name + "\" is not major or m");
    // Picks the one note of this pitch class among the twelve from 40 to 51. G (7) is 3 above E
    // (4), so 43; D (2) is 2 below, and adding 12 before the remainder turns -2 into 10, so 50.
    return {kLowestBass + (pc - kLowestBass % 12 + 12) % 12, quality == "m"};
}

// An empty list is refused: a line that wants the other lines' chords leaves "chords" out instead.
std::vector<Chord> ChordList(const json& value) {
    if (!value.is_array() || value.empty() || value.size() > kMostNotes)
        throw Bad("\"chords\" is not a list of chord names");
    std::vector<Chord> chords;
    for (const json& c : value) chords.push_back(ChordOf(c));
    return chords;
}

TuneStep Step(const json& value) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number())
        throw Bad("a note is not [beat, beats, \"name\"]");
    TuneStep step{value[0].get<double>(), value[1].get<double>(), Note(value[2])};
    // Start and length are bounded separately, so a note may end as late as beat 128. A length of
    // 0 is refused, a start of 0 is not.
    if (!(step.beat >= 0 && step.beat <= kLongestNote && step.beats > 0 &&
          step.beats <= kLongestNote))
        throw Bad("a note's beat or length is outside 0 to 64 beats");
    return step;
}

// The result points into `object`, which must outlive it. Only required keys come through here;
// optional ones are tested with contains.
const json& Field(const json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) throw Bad(std::string("\"") + name + "\" is missing");
    return *found;
}

// The words of a line's pattern: lower case, without punctuation, "*" for any one word.
std::vector<std::string> Pattern(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream tokens(text);
    for (std::string token; tokens >> token;) {
        // Caught before LyricWords, which would drop the star as punctuation. Other tokens go
        // through the same splitting as the sung text, so the two can be compared word for word;
        // one token may give several words or none.
        if (token == "*") {
            words.push_back(token);
            continue;
        }
        for (std::string& w : LyricWords(token)) words.push_back(std::move(w));
    }
    return words;
}

LineTune Line(const json& value) {
    if (!value.is_object()) throw Bad("a line is not an object");
    const json& words = Field(value, "words");
    if (!words.is_string()) throw Bad("a line's \"words\" is not text");
    LineTune line;
    line.words = Pattern(words.get<std::string>());
    const json& notes = Field(value, "notes");
    if (!notes.is_array() || notes.size() > kMostNotes)
        throw Bad("a line's \"notes\" is not a list");
    for (const json& n : notes) line.notes.push_back(Step(n));
    // Sing pairs the words and notes by index, and a "*" counts as a word: "* finger" needs
    // exactly two notes.
    if (line.words.empty() || line.notes.size() != line.words.size())
        throw Bad("the line \"" + words.get<std::string>() + "\" has " +
                  std::to_string(line.notes.size()) + " notes for " +
                  std::to_string(line.words.size()) + " words");
    if (value.contains("chords")) line.chords = ChordList(value.at("chords"));
    if (value.contains("ends open")) {
        if (!value.at("ends open").is_boolean()) throw Bad("\"ends open\" is not true or false");
        line.endsOpen = value.at("ends open").get<bool>();
    }
    return line;
}

// Builds the tunes in a local value, so a throw from any part discards everything read before it.
// "lines" must be read before "between lines", which looks its line up among them.
Tunes Read(const json& value) {
    if (!value.is_object()) throw Bad("not an object");
    Tunes tunes;
    const json& home = Field(value, "home");
    if (!home.is_object()) throw Bad("\"home\" is not {\"note\", \"chord\"}");
    tunes.homeNote = Note(Field(home, "note"));
    tunes.homeChord = ChordOf(Field(home, "chord"));
    const json& lines = Field(value, "lines");
    if (!lines.is_array() || lines.size() > kMostLines) throw Bad("\"lines\" is not a list");
    // The sheet's order is kept and matters: TuneOfLine takes the first line that fits, so "daddy
    // finger" has to stand before "* finger" to be found.
    for (const json& line : lines) tunes.lines.push_back(Line(line));
    const json& other = Field(value, "other lines");
    if (!other.is_object()) throw Bad("\"other lines\" is not an object");
    const json& walk = Field(other, "walk");
    if (!walk.is_array() || walk.empty() || walk.size() > kMostNotes)
        throw Bad("\"walk\" is not a list of notes");
    for (const json& n : walk) tunes.walk.push_back(Note(n));
    tunes.otherChords = ChordList(Field(other, "chords"));
    if (value.contains("between lines")) {
        const json& between = value.at("between lines");
        if (!between.is_string()) throw Bad("\"between lines\" is not the words of a line");
        const std::vector<std::string> words = Pattern(between.get<std::string>());
        // Patterns are compared literally here, so "*" matches only another "*", unlike in Fits.
        auto line = std::find_if(tunes.lines.begin(), tunes.lines.end(),
                                 [&](const LineTune& l) { return l.words == words; });
        if (line == tunes.lines.end()) throw Bad("\"between lines\" names no line of \"lines\"");
        // Beats stay counted from the line's own start; Played shifts them to the phrase's last 8
        // beats, so in a phrase of 16 a note at beat 2 sounds at beat 10.
        tunes.between = line->notes;
    }
    if (value.contains("higher")) {
        const json& higher = value.at("higher");
        if (!higher.is_object()) throw Bad("\"higher\" is not an object of words");
        for (const auto& [word, semitones] : higher.items()) {
            // Negative values down to -12 pass too and lower the verse.
            if (!semitones.is_number_integer() || std::abs(semitones.get<int>()) > kMostLift)
                throw Bad("\"higher\": \"" + word +
                          "\" is not a whole number of semitones up to 12");
            // The key is stored as written, while LiftOf looks words up in lower case, so the
            // sheet has to write them that way.
            tunes.higher[word] = semitones.get<int>();
        }
    }
    // Without it the default of 127 stands. LiftOf cuts a lift to the room left: with a top note
    // of 74 and a highest of 76, a lift of 5 becomes 2.
    if (value.contains("highest")) tunes.highest = Note(value.at("highest"));
    return tunes;
}

}  // namespace

Tunes ReadTunes(const std::filesystem::path& file, std::ostream& messages) {
    std::ifstream in(file);
    // With exceptions turned off, a syntax error yields a discarded value, which is no object; a
    // file that cannot be opened yields null. Both leave by the next line.
    json doc = in ? json::parse(in, nullptr, false) : json();
    if (!doc.is_object()) return {};  // ReadSongSheets has said why
    auto tunes = doc.find(kTunesKey);
    if (tunes == doc.end()) {
        messages << "ff_baker: " << file.string()
                 << " has no \"tunes\": the rhyme's lines are spoken, not sung\n";
        return {};
    }
    try {
        return Read(*tunes);
    } catch (const std::exception& e) {
        messages << "ff_baker: " << file.string() << ": \"tunes\": " << e.what()
                 << ": the rhyme's lines are spoken, not sung\n";
    }
    return {};
}

}  // namespace ff::baker
