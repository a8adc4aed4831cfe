// The toy box's sounds: balloon pops, fruit splashes, a rocket's whoosh, an egg's
// crack with a chick's peep, and giggles of three little voices.
#pragma once

#include "Sound.h"

namespace ff::baker {

// A bright pop with a rubbery squeak; variant 1 to 3 from high to low; under 0.5 s.
Sound BalloonPop(int variant);
// A wet splat with a few bubbly blips; variant 1 to 3; under 0.6 s.
Sound FruitSplash(int variant);
// A rising whoosh with a sparkly tail; about 1.3 s.
Sound RocketWhoosh();
// A shell cracking, then a chick peeping twice; about 0.8 s.
Sound EggHatch();
// The giggle of the props, sung a little higher or lower: variant 1 to 3.
Sound ToyGiggle(int variant);

}  // namespace ff::baker
