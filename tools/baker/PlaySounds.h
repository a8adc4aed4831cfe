// The play scenes' sounds: the celebration's cheer and the little noises of the touchable
// props (the sun's giggle, a cloud's puff, a flower's pop).
#pragma once

#include "Sound.h"

namespace ff::baker {

// Children shouting "Hooray!" over a crowd of claps, about 2 s; claps alone without festival.
Sound Cheer();
// A child's giggle, "hee-hee-hee", tumbling down; under 1 s.
Sound Giggle();
// A soft breath of air; under 1 s.
Sound Puff();
// A light pop with a chime; 0.5 s.
Sound Pop();

}  // namespace ff::baker
