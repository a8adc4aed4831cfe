// Tunes come from the song sheet; this only fits them to a phrase's words and length.
#include "Tune.h"

#include <algorithm>
#include <cctype>

namespace ff::baker {

namespace {

bool Fits(const LineTune& line, const std::vector<std::string>& words) {
    if (line.words.size() != words.size()) return false;
    for (size_t i = 0; i < words.size(); ++i)
        if (line.words[i] != "*" && line.words[i] != words[i]) return false;
    return true;
}

const LineTune* TuneOfLine(const std::vector<std::string>& words, const Tunes& tunes) {
    for (const LineTune& line : tunes.lines)
        if (Fits(line, words)) return &line;
    return nullptr;
}

std::vector<SungNote> Sing(const std::vector<std::string>& words, const LineTune& line) {
    std::vector<SungNote> notes;
    for (size_t i = 0; i < words.size() && i < line.notes.size(); ++i)
        notes.push_back({words[i], line.notes[i].beat, line.notes[i].beats, line.notes[i].midi});
    return notes;
}

// Spreads the words over the phrase: a beat each where they fit, closer when they do not,
// with the last word held for two beats on the home note.
std::vector<SungNote> SingFreely(const std::vector<std::string>& words, int beats,
                                 const Tunes& tunes) {
    std::vector<SungNote> notes;
    if (words.empty() || tunes.walk.empty()) return notes;
    double room = std::max(1.0, std::min(beats, 8) - 2.0);
    double gap = words.size() > 1 ? std::clamp(room / (words.size() - 1.0), 0.25, 1.0) : 1.0;
    for (size_t i = 0; i < words.size(); ++i) {
        bool last = i + 1 == words.size();
        int midi = last ? tunes.homeNote : tunes.walk[i % tunes.walk.size()];
        notes.push_back({words[i], i * gap, last ? 2.0 : gap, midi});
    }
    return notes;
}

std::vector<Chord> Chords(const LineTune* line, int beats, const Tunes& tunes) {
    const std::vector<Chord>& cycle =
        line && !line->chords.empty() ? line->chords : tunes.otherChords;
    std::vector<Chord> chords;
    if (cycle.empty()) return chords;
    size_t count = static_cast<size_t>(std::max(1, (beats + 1) / 2));
    for (size_t i = 0; i < count; ++i) chords.push_back(cycle[i % cycle.size()]);
    // Whatever came before, a phrase of two bars or more comes home at its end.
    if (count >= 4 && !(line && line->endsOpen)) chords.back() = tunes.homeChord;
    return chords;
}

// In a long phrase the instruments play out over the last two bars nobody sings in, leading
// into the next line.
std::vector<SungNote> Played(const std::vector<SungNote>& sung, int beats, const Tunes& tunes) {
    std::vector<SungNote> played;
    double sungEnd = 0;
    for (const SungNote& n : sung) sungEnd = std::max(sungEnd, n.beat + n.beats);
    double from = beats - 8.0;
    if (beats < 16 || from < sungEnd) return played;
    for (const TuneStep& s : tunes.between) played.push_back({"", from + s.beat, s.beats, s.midi});
    return played;
}

// The highest note any line is sung on: a lifted verse must keep it within reach, whichever of
// its lines it sings.
int TopNote(const Tunes& tunes) {
    int top = 0;
    for (const LineTune& line : tunes.lines)
        for (const TuneStep& step : line.notes) top = std::max(top, step.midi);
    for (int midi : tunes.walk) top = std::max(top, midi);
    return std::max(top, tunes.homeNote);
}

void Lift(PhraseTune& tune, int semitones) {
    for (SungNote& n : tune.sung) n.midi += semitones;
    for (SungNote& n : tune.played) n.midi += semitones;
    for (Chord& c : tune.chords) c.root += semitones;
}

}  // namespace

std::vector<std::string> LyricWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes of UTF-8 sequences count as letters, so accented words stay whole.
        if (std::isalnum(c) || c == '\'' || c >= 0x80) {
            word.push_back(static_cast<char>(std::tolower(c)));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

int LiftOf(const std::string& text, const Tunes& tunes) {
    for (const std::string& word : LyricWords(text)) {
        auto found = tunes.higher.find(word);
        if (found != tunes.higher.end())
            return std::min(found->second, std::max(0, tunes.highest - TopNote(tunes)));
    }
    return 0;
}

PhraseTune TuneFor(const std::string& text, int beats, const Tunes& tunes, int lift) {
    const std::vector<std::string> words = LyricWords(text);
    const LineTune* line = words.empty() ? nullptr : TuneOfLine(words, tunes);
    PhraseTune tune;
    tune.sung = line ? Sing(words, *line) : SingFreely(words, beats, tunes);
    tune.chords = Chords(line, beats, tunes);
    tune.played = Played(tune.sung, beats, tunes);
    Lift(tune, lift);
    return tune;
}

}  // namespace ff::baker
