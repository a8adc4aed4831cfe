// Sings a recording on a line's notes where the pitch-fitting library is not built in: the
// words are trimmed of the silence round them and laid over the notes' span, so the line
// starts on its cue and ends with its last note, in the speaker's own pitch.
#pragma once

#include <string>
#include <vector>

#include "catalogue/VoiceLines.h"
#include "platform/media/MonoWav.h"

namespace ff {

MonoSound PlaceOnNotes(const MonoSound& recorded, const std::vector<VoiceNote>& notes,
                       std::string& error);

}  // namespace ff
