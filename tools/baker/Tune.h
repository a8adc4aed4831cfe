// The tune the rhyme is sung to: which note and beat each word of a lyric line gets, and the
// chords under it. Calls ("daddy finger, daddy finger, where are you?"), answers ("here I am,
// here I am, how do you do?") and the title have their own tunes; any other text is fitted to
// a simple one. Everything is in G major.
#pragma once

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

// One phrase of the song: the sung words, an instrumental tune for the beats nobody sings in
// long phrases, and one chord for each two beats.
struct PhraseTune {
    std::vector<SungNote> sung;
    std::vector<SungNote> played;
    std::vector<Chord> chords;
};

// The words of a lyric line in lower case, without punctuation.
std::vector<std::string> LyricWords(const std::string& text);

// The tune of a phrase `beats` long that sings `text` (empty: an instrumental phrase).
PhraseTune TuneFor(const std::string& text, int beats);

}  // namespace ff::baker
