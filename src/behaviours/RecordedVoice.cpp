/*
 * Maps a baked clip's name to the line it says, then asks the recorded voices for a sung version.
 * Each step that finds nothing falls back to the baked clip.
 */
#include "behaviours/RecordedVoice.h"

#include <array>
#include <string>

#include "catalogue/RecordedVoices.h"
#include "platform/scene/ServiceDirectory.h"

namespace ff {

namespace {

// The members as the baked clips name them, in the order of the questions.
constexpr std::array<std::string_view, 5> kMembers{"dad", "mom", "bro", "sis", "baby"};

}  // namespace

std::optional<VoiceLine> LineOfBakedClip(std::string_view clip) {
    if (clip == "voice/answer") return VoiceLine::kAnswer;
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        const std::string member(kMembers[i]);
        // The index picks the question, so the order of kMembers matters: "voice/where_bro"
        // matches at i = 2 and gives QuestionOf(2).
        if (clip == "voice/line_" + member || clip == "voice/where_" + member)
            return QuestionOf(static_cast<int>(i));
    }
    return std::nullopt;
}

ClipRef RecordedOrBaked(const ServiceDirectory& services, const ClipRef& baked) {
    // A null clip leaves here, before its name is read below, and the service is fetched only
    // where it exists.
    if (!baked || !services.Has<RecordedVoices>()) return baked;
    const std::optional<VoiceLine> line = LineOfBakedClip(baked->name);
    if (!line) return baked;
    ClipRef sung = services.Get<RecordedVoices>().SungIfOn(*line);
    return sung ? sung : baked;
}

}  // namespace ff
