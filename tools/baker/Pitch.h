// Estimating the pitch a voice clip is sung at, so a sung word can be tuned to its note.
#pragma once

#include <optional>

#include "Sound.h"

namespace ff::baker {

// The median fundamental frequency (Hz) of the voiced parts of the clip, found with the YIN
// method between lowHz and highHz; nothing when too little of the clip is voiced.
std::optional<double> MedianPitch(const Sound& sound, double lowHz = 90, double highHz = 650);

}  // namespace ff::baker
