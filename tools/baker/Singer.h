// Sings lyric lines with espeak-ng: each word is spoken on one level pitch near its note, then
// tuned exactly with a touch of vibrato and placed on its beat.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Sound.h"
#include "Tune.h"

namespace ff::baker {

// One word held on the note, about `seconds` long; nothing when espeak-ng fails.
std::optional<Sound> SingWord(const std::string& word, int midi, double seconds);

// Sings phrases and remembers every word it has sung, since the rhyme repeats its lines.
class Singer {
  public:
    // Sings every word of the phrase ahead of SingPhrase, on up to `threads` threads at once;
    // phrases to rehearse are gathered with Learn first.
    void Learn(const std::vector<SungNote>& notes, double beatSeconds);
    void Rehearse(unsigned threads);

    // The sung words of the phrase, each starting on its beat; `beatSeconds` sets the tempo.
    // Empty when no word could be sung.
    Sound SingPhrase(const std::vector<SungNote>& notes, double beatSeconds);

  private:
    using Key = std::tuple<std::string, int, int>;  // word, note, length in milliseconds
    static Key KeyOf(const SungNote& note, double beatSeconds);
    std::map<Key, std::optional<Sound>> words_;
    std::vector<Key> toLearn_;
};

}  // namespace ff::baker
