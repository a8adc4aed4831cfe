// The toy box's pictures: balloons, rockets and their flame, fruit and their
// splashes, decorated eggs and shell crumbs for the tap-and-pop play; the bush
// and the box the peekaboo baby hides behind; the menu's toy-box button.
#pragma once

#include "Canvas.h"

namespace ff::baker {

inline constexpr int kToyBalloons = 9, kToyRockets = 4, kToyFruit = 4, kToyEggs = 8;
inline constexpr int kToyFlames = 3;

Canvas ToyBalloon(int number);      // 1 to 9: 200 x 300, the knot at (100, 212)
Canvas ToyRocket(int number);       // 1 to 4: 160 x 320, nozzle at the bottom
Canvas ToyFlame(int frame);         // 1 to 3: 120 x 160, the flame's top at the top edge
Canvas ToyFruit(int number);        // 1 apple, 2 orange, 3 pear, 4 strawberry: 240 x 240
Canvas ToyFruitSplash(int number);  // the fruit's splash: 280 x 280
Canvas ToyEgg(int number);          // 1 to 8: 180 x 230, each with its own pattern
Canvas ToyShellBit();               // 48 x 48, white so particle colours tint it
Canvas ToyBush();                   // 560 x 440
Canvas ToyBox();                    // 520 x 420, a cardboard box with its flaps open
Canvas ToyBoxButton();              // 360 x 360, the menu's third big button

}  // namespace ff::baker
