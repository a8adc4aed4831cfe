// Which baked voice clips a parent's recorded lines stand in for, and the clip a scene plays
// in their place once a line is sung and the parents' switch is on.
#pragma once

#include <optional>
#include <string_view>

#include "catalogue/VoiceLines.h"
#include "platform/media/AudioClip.h"

namespace ff {

class ServiceDirectory;

// The line a baked clip ("voice/line_mom", "voice/where_mom", "voice/answer") says, if any.
std::optional<VoiceLine> LineOfBakedClip(std::string_view clip);

// What a scene plays for `baked`: the sung line it says where the session lends its recorded
// voices, the switch is on and the line is sung; otherwise `baked` itself.
ClipRef RecordedOrBaked(const ServiceDirectory& services, const ClipRef& baked);

}  // namespace ff
