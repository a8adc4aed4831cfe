// A parent's recorded lines in the rhyme: the band alone plays, and each sung line starts as
// its lyric shows, where the baked song's voice would sing it. The song takes them only when
// every line is there, so it never sings in two voices.

#include "catalogue/RecordedVoices.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "rhyme/RhymeControllerBase.h"

namespace ff {

void RhymeControllerBase::ChooseRecordedLines() {
    recordedLines.clear();
    const ServiceDirectory& services = GetRuntime().Services();
    if (!bandClip || !services.Has<RecordedVoices>()) return;
    const auto& voices = services.Get<RecordedVoices>();
    std::vector<ClipRef> lines;
    for (VoiceLine line : kVoiceLines) {
        ClipRef sung = voices.SungIfOn(line);
        if (!sung) return;
        lines.push_back(std::move(sung));
    }
    recordedLines = std::move(lines);
}

void RhymeControllerBase::SingRecordedLine(int line) {
    if (recordedLines.empty() || line < 0 || line > kMemberCount) return;
    if (auto* music = bgAudioSource.Get())
        music->PlayOneShot(recordedLines[static_cast<std::size_t>(line)]);
}

}  // namespace ff
