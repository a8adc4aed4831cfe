// The notes a parent's recorded lines are sung on wherever the songs sing them: a line has one
// sung copy (a take) for each set of notes it is sung on, as the answer is lifted after the
// children's calls and each rhyme keeps its own tempo.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/VoiceLines.h"

namespace ff {

struct LineTake {
    std::string name;              // empty for a line's first take, else what sets it apart
    std::vector<VoiceNote> notes;  // empty: the recording is heard as it was spoken
};

// How long a take is sung: its last note's end; 0 for one heard as spoken.
double SungSeconds(const LineTake& take);

class LineTunes {
  public:
    // Without a tune sheet each line has one take, heard as spoken.
    LineTunes() = default;

    // `line` is sung on `notes` in the song of cue sheet `sheet` in `member`'s verse (0 dad
    // .. 4 baby); `name` names a take of new notes. Notes a take of the line already has are
    // shared with it. The first notes added for a line are its first take: the one the play
    // scenes use, and every song where no place was added.
    void Add(VoiceLine line, const std::string& sheet, int member, std::vector<VoiceNote> notes,
             const std::string& name);
    // The line's takes, the first first; never empty.
    const std::vector<LineTake>& Takes(VoiceLine line) const;
    // The take of `line` sung in the song of `sheet` in `member`'s verse.
    std::size_t TakeAt(VoiceLine line, std::string_view sheet, int member) const;
    // Whether `line` has a take of these notes already.
    bool Has(VoiceLine line, const std::vector<VoiceNote>& notes) const;
    bool Empty() const;

  private:
    struct Place {
        std::string sheet;
        int member = 0;
        std::size_t take = 0;
    };
    std::size_t TakeOf(VoiceLine line, const std::vector<VoiceNote>& notes) const;

    std::array<std::vector<LineTake>, kVoiceLines.size()> takes;
    std::array<std::vector<Place>, kVoiceLines.size()> places;
    std::vector<LineTake> spoken{LineTake{}};  // what Takes gives a line without any
};

}  // namespace ff
