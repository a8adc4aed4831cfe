#include "game/VoiceFitting.h"

#include <string>
#include <utility>
#include <vector>

#include "voice/SungLine.h"

namespace ff {

namespace {

#ifndef __EMSCRIPTEN__
MonoSound SingWithVoiceLibrary(const MonoSound& recorded, const std::vector<VoiceNote>& notes,
                               std::string& error) {
    std::vector<LineNote> onNotes;
    onNotes.reserve(notes.size());
    for (const VoiceNote& n : notes) onNotes.push_back({n.start, n.length, n.midi});
    SungLineResult sung = SingOnNotes(recorded.samples, recorded.rate, onNotes);
    error = sung.error;
    return {std::move(sung.samples), sung.rate};
}
#endif

}  // namespace

LineFitter ChooseLineFitter() {
#ifdef __EMSCRIPTEN__
    // The browser's queue sings in a worker of the site's, which carries the voice library
    // itself (web/FittingWorker.cpp): the page's program goes without it.
    return {};
#else
    return SingWithVoiceLibrary;
#endif
}

}  // namespace ff
