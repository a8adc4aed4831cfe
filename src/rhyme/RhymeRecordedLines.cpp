// A parent's recorded lines in the rhyme: the band alone plays, and each sung line starts as
// its lyric shows, where the baked song's voice would sing it, in the take of this song and
// verse (the answer lifted with the children's verses). The song takes them only when every
// line is there, so it never sings in two voices.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/RecordedVoices.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "rhyme/RhymeControllerBase.h"

namespace ff {

namespace {

// The band is baked as "music/band_<sheet>" from the song's cue sheet.
std::string SheetOfBand(const ClipRef& band) {
    constexpr std::string_view kBand = "music/band_";
    return band->name.starts_with(kBand) ? band->name.substr(kBand.size()) : band->name;
}

}  // namespace

void RhymeControllerBase::ChooseRecordedLines() {
    recordedLines.clear();
    const ServiceDirectory& services = GetRuntime().Services();
    if (!bandClip || !services.Has<RecordedVoices>()) return;
    const auto& voices = services.Get<RecordedVoices>();
    const std::string sheet = SheetOfBand(bandClip);
    std::vector<ClipRef> lines;
    const auto take = [&](VoiceLine line, int member) {
        ClipRef sung = voices.SungIfOn(line, voices.Tunes().TakeAt(line, sheet, member));
        if (!sung) return false;
        lines.push_back(std::move(sung));
        return true;
    };
    for (int member = 0; member < kMemberCount; ++member)
        if (!take(QuestionOf(member), member)) return;
    for (int member = 0; member < kMemberCount; ++member)
        if (!take(VoiceLine::kAnswer, member)) return;
    recordedLines = std::move(lines);
}

void RhymeControllerBase::SingRecordedLine(VoiceLine line, int member) {
    if (recordedLines.empty() || member < 0 || member >= kMemberCount) return;
    const int index = line == VoiceLine::kAnswer ? kMemberCount + member : member;
    if (auto* music = bgAudioSource.Get())
        music->PlayOneShot(recordedLines[static_cast<std::size_t>(index)]);
}

}  // namespace ff
