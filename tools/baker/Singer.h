// Sings lyric lines with festival's voice: each word is said once, then held on its note and
// fitted to its length by Rubber Band, with vibrato after the onset, a little difference between
// repeats of the same word and a soft double behind it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Sound.h"
#include "Tune.h"

namespace ff::baker {

// How one singing of a word differs from the others.
struct Take {
    double cents = 0;         // sharp or flat of the note
    double vibratoHz = 5.5;   // speed of the vibrato
    double vibratoPhase = 0;  // radians
    double lateSeconds = 0;   // how far behind the beat it starts
};

// The takes a repeated word cycles through.
const std::vector<Take>& Takes();

// The said word held on the note for about `seconds`; the word is stretched in its vowels.
Sound SingWord(const Sound& said, int midi, double seconds, const Take& take);

// Sings phrases and remembers every word it has sung, since the rhyme repeats its lines.
class Singer {
  public:
    // Phrases are sung in the order they are learned: the nth singing of a word gets the nth
    // take. Rehearse says every new word in one run of festival and sings the takes on up to
    // `threads` threads at once.
    void Learn(const std::vector<SungNote>& notes, double beatSeconds);
    void Rehearse(unsigned threads);

    // The sung words of the phrase, each starting on its beat; `beatSeconds` sets the tempo.
    // Empty when no word could be sung.
    Sound SingPhrase(const std::vector<SungNote>& notes, double beatSeconds);

  private:
    using Key = std::tuple<std::string, int, int>;  // word, note, length in milliseconds
    static Key KeyOf(const SungNote& note, double beatSeconds);
    const Sound* Sung(const Key& key, size_t take) const;

    std::map<std::string, std::optional<Sound>> said_;
    std::map<std::pair<Key, size_t>, Sound> sung_;
    std::vector<Key> toLearn_;
    std::map<Key, size_t> repeats_;
};

}  // namespace ff::baker
