// The play scenes' touchable props and the heads' sticks: sun, clouds, flower clusters, a snowy
// fir, and the ice-lolly and lollipop sticks. Each is its own picture so the scene can make it
// wobble or bounce when touched.
#pragma once

#include "Canvas.h"

namespace ff::baker {

Canvas PlaySun();                // 320 x 320
Canvas PlayCloud(int size);      // 1: 360 x 200, 2: 260 x 150
Canvas PlayFlowers(int number);  // 1 to 3: 240 x 160, three to five flowers
Canvas PlayFir();                // 260 x 340
Canvas IceCreamStick();          // 40 x 260
Canvas LollipopStick();          // 24 x 260

}  // namespace ff::baker
