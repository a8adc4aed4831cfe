// The picture of one-switch play's ring: a broad white band between two dark edges, so it
// stands out on the sky, the grass, the night and the family's own colours alike.
#pragma once

#include "platform/media/Picture.h"

namespace ff {

// A square picture `size` pixels wide, transparent inside and out.
Sprite MakeSwitchRing(int size = 256);

}  // namespace ff
