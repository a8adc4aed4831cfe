// The goodnight scene's lullaby: a slow, soft tune of our own in three-four time on a
// celesta over a warm pad, made to loop without a seam.
#pragma once

#include "Sound.h"

namespace ff::baker {

Sound Lullaby();

}  // namespace ff::baker
