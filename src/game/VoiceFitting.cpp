#include "game/VoiceFitting.h"

#include <string>
#include <utility>
#include <vector>

#include "voice/SungLine.h"

namespace ff {

namespace {

MonoSound SingWithVoiceLibrary(const MonoSound& recorded, const std::vector<VoiceNote>& notes,
                               std::string& error) {
    std::vector<LineNote> onNotes;
    onNotes.reserve(notes.size());
    for (const VoiceNote& n : notes) onNotes.push_back({n.start, n.length, n.midi});
    SungLineResult sung = SingOnNotes(recorded.samples, recorded.rate, onNotes);
    error = sung.error;
    return {std::move(sung.samples), sung.rate};
}

}  // namespace

LineFitter ChooseLineFitter() {
    return SingWithVoiceLibrary;
}

}  // namespace ff
