// The notes a line of the rhyme is sung on, read from the tune sheet (songs.json as the game
// reads it) the way the baked songs sing it, for SingOnNotes.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "voice/SungLine.h"

namespace ff {

struct LineNotesResult {
    std::vector<LineNote> notes;  // from the line's start, which is its cue
    std::string error;            // why there are none
};

// The notes of the line `words` of `member`'s verse, sung at the tempo of the cue sheet
// `sheet`.
// - `songs`: the whole tune sheet (its "tunes" and the cue sheets).
// - `words`: the line as a cue writes it ("Daddy finger, daddy finger, where are you?",
//   "Here I am, here I am, how do you do?"); case and punctuation do not matter. The words
//   pick the tune's line ("*" in a tune stands for any one word).
// - `member`: whose verse ("daddy", "brother", ...): a member the tunes' "higher" names is
//   sung that many semitones higher, in the call and in the answer; empty: no one's.
// - `sheet`: the cue sheet ("rhyme", "rhymeFunkey", "rhymeEggBreak") whose phrase sets the
//   tempo: the first cue with these words from the member's first call on, until the next
//   cue, in whole beats as the baked song has them.
// Empty with `error` saying why when the sheet has no tune or no cue for the line, or is
// damaged.
LineNotesResult NotesOfLine(const nlohmann::json& songs, const std::string& words,
                            const std::string& member, const std::string& sheet = "rhyme");

}  // namespace ff
