// The egg scenes' sounds: an eggshell cracking open and an egg whistling down
// into its place.
#pragma once

#include "Sound.h"

namespace ff::baker {

// A crisp crack with a little chime of surprise after it; under 0.6 s.
Sound EggCrack();
// A slide whistle falling a fifth and a soft bump as the egg lands; about 0.6 s.
Sound EggFalling();

}  // namespace ff::baker
