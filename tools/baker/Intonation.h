// Holds a sung word on a pitch that may move along it (its note, with vibrato), period by period,
// so what a whole-clip pitch shift leaves over (slides at syllable joins and word ends) is gone.
#pragma once

#include <functional>

#include "Pitch.h"
#include "Sound.h"

namespace ff::baker {

// The wanted fundamental (Hz) at a time (seconds from the clip's start).
using PitchCurve = std::function<double(double seconds)>;

// The clip with its voiced parts moved onto `wanted`, by pitch-synchronous overlap-add: each
// period the `track` finds is cut out and laid down again at the wanted period, which keeps the
// formants. Unvoiced parts (consonants, breath) come out as they went in.
Sound HoldPitch(const Sound& sound, const PitchTrack& track, const PitchCurve& wanted);

}  // namespace ff::baker
