// How far the big hand's zoom onto a finger goes: all the way, or in calm motion a part of
// the way, so less of the screen sweeps past in the same time; the zoom back out still ends
// where the hand rests.
#pragma once

#include <glm/glm.hpp>

namespace ff {

class Runtime;

// The share of its way a zoom goes now: 1, or kCalmZoomShare in calm motion.
float ZoomShare(const Runtime& runtime);

inline constexpr float kCalmZoomShare = 0.4f;

// The point `share` of the way from `rest` to `zoomed`; all the way is `zoomed` itself, to the
// last bit.
inline glm::vec3 PartWay(glm::vec3 rest, glm::vec3 zoomed, float share) {
    return share >= 1.0f ? zoomed : rest + (zoomed - rest) * share;
}

}  // namespace ff
