// The pictures and sounds of the children's help in the play scenes: the pointing
// hand that shows a drag, the bubbles of the end reward, and the small sounds of a
// touch on empty space and of a bubble popping.
#pragma once

#include "BakeTask.h"
#include "Canvas.h"
#include "Sound.h"

namespace ff::baker {

// A small cartoon hand pointing up with its index finger, the tip at the top
// centre; 200 x 240.
Canvas PointingHand();
// A soap bubble: a clear disc with a rainbow rim and two shines; 160 x 160.
Canvas Bubble();
// A soft high twinkle of two bell notes; about 0.4 s.
Sound TouchTwinkle();
// A wet little pop going up; about 0.25 s.
Sound BubblePop();

TaskList HelpTasks();

}  // namespace ff::baker
