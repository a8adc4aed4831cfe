// Where along a play area toys may be sent: its width less the columns under the
// scene's buttons, so a toy never flies behind a button and a child reaching for a toy
// never meets a button instead.
#pragma once

#include <utility>
#include <vector>

namespace ff {

class Runtime;
class SceneObject;

namespace play {

class ToyLanes {
  public:
    // The parts of [-halfSpan, halfSpan] in `area`'s own x where a toy reaching
    // `halfWidth` world units either side of its centre keeps a finger's reach
    // (kTouchReachMm) from every active button.
    ToyLanes(const Runtime& runtime, const SceneObject& area, float halfSpan, float halfWidth);

    // The point `u` (0 to 1) of the way along the free lanes taken end to end; along
    // the whole span when the buttons leave no lane.
    float Pick(float u) const;
    // The point of the free lanes nearest `x`: `x` itself where it is free, and `x`
    // where the buttons leave no lane at all.
    float Nearest(float x) const;
    const std::vector<std::pair<float, float>>& Free() const { return free; }

  private:
    void Remove(float from, float to);

    float halfSpan;
    std::vector<std::pair<float, float>> free;
};

}  // namespace play
}  // namespace ff
