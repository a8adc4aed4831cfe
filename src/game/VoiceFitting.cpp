#include "game/VoiceFitting.h"

#include "game/LinePlacement.h"

#ifdef FF_HAVE_SUNG_LINE
#include "voice/SungLine.h"
#endif

namespace ff {

#ifdef FF_HAVE_SUNG_LINE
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
#else
LineFitter ChooseLineFitter() {
    return PlaceOnNotes;
}
#endif

}  // namespace ff
