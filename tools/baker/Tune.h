// The tune the rhyme is sung to, as the song sheets write it (assets/songs.json, "tunes"): which
// note and beat each word of a lyric line gets, and the chords under it. Lines the sheet gives a
// tune of their own (calls, answers, the title) are sung to it; any other line walks the sheet's
// notes for other lines and ends on the home note.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ff::baker {

struct SungNote {
    std::string word;  // lower case; empty for a note the instruments play alone
    double beat;       // from the start of the phrase
    double beats;      // how long the note lasts
    int midi;
};

struct Chord {
    int root;  // MIDI note in the bass octave
    bool minor;
};

struct TuneStep {
    double beat, beats;
    int midi;
};

// The tune of one kind of line: the words it fits ("*" stands for any one word), a note for each
// word, and one chord for each two beats, repeated as the phrase needs.
struct LineTune {
    std::vector<std::string> words;
    std::vector<TuneStep> notes;
    std::vector<Chord> chords;  // empty: the chords of other lines
    bool endsOpen = false;      // a question: no home chord at its end
};

struct Tunes {
    std::vector<LineTune> lines;
    std::vector<int> walk;  // the notes other lines walk through
    int homeNote = 0;       // other lines' last word
    Chord homeChord{0, false};
    std::vector<Chord> otherChords;
    // What the instruments play over the last two bars nobody sings in, in long phrases.
    std::vector<TuneStep> between;
    // Semitones higher for a verse that names one of these words: the line and the answer after.
    std::map<std::string, int> higher;
    // The highest note a verse may be lifted to: the top of the singers' reach.
    int highest = 127;

    bool Empty() const { return lines.empty() && walk.empty(); }
};

// One phrase of the song: the sung words, an instrumental tune for the beats nobody sings in
// long phrases, and one chord for each two beats.
struct PhraseTune {
    std::vector<SungNote> sung;
    std::vector<SungNote> played;
    std::vector<Chord> chords;
};

// The words of a lyric line in lower case, without punctuation.
std::vector<std::string> LyricWords(const std::string& text);

// How many semitones higher the sheet sings a line that names one of its `higher` words, as far
// as the tunes' highest note stays within `highest`; 0 for any other line.
int LiftOf(const std::string& text, const Tunes& tunes);

// The tune of a phrase `beats` long that sings `text` (empty: an instrumental phrase), `lift`
// semitones higher than written, band and all. Nothing is sung when the sheet has no tune for
// the line.
PhraseTune TuneFor(const std::string& text, int beats, const Tunes& tunes, int lift = 0);

}  // namespace ff::baker
