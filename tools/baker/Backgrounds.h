// The full-screen 2048 x 1536 backgrounds: the menu's meadow, the rhyme scenes' day, winter and
// Christmas scenes, six friendly Halloween nights and the play scenes' meadow and snow. Important
// things stay near the middle, since screens of other shapes crop the edges.
#pragma once

#include "Canvas.h"

namespace ff::baker {

inline constexpr int kBackgroundWidth = 2048, kBackgroundHeight = 1536;

Canvas MenuBackground();
Canvas RhymeBackground(int number);      // 1 to 4
Canvas HalloweenBackground(int number);  // 1 to 6
// The play scenes' backgrounds leave out what the child can touch (sun, clouds, flowers, firs
// in front), which the scenes place as pictures of their own.
Canvas PlayMeadowBackground();
Canvas PlaySnowBackground();

}  // namespace ff::baker
