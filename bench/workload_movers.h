// The objects of the tween workload (W1): sprites of a 32x32 picture scattered
// over a 1280x800 area, each running a move, a scale and a turn that start
// again as soon as they end.
#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/media/Picture.h"
#include "platform/scene/Runtime.h"

namespace ff {

struct Restarts {
    long moves = 0;
    long scales = 0;
    long turns = 0;
};

// A 32x32 picture of one colour, shared by every mover.
Sprite MoverPicture();

// One workload object and the tweens that keep it busy.
class Mover {
  public:
    Mover(Runtime& runtime, const Sprite& picture, Random& random);

    // Starts again whichever tweens have ended.
    void Restart(Restarts& restarts);

  private:
    void StartMove();
    void StartScale();
    void StartTurn();

    ObjectRef object;
    TweenSystem& tweens;
    Random& random;
    TweenArgs move, scale, turn;
};

// The workload's 1000 movers in the runtime's scene.
std::vector<Mover> MakeMovers(Runtime& runtime, const Sprite& picture, Random& random);

}  // namespace ff
