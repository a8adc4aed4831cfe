/*
 * Gives a zoom's share of its way: 0.4 in calm motion, otherwise 1.
 */
#include "behaviours/CalmZoom.h"

#include "platform/scene/Runtime.h"

namespace ff {

float ZoomShare(const Runtime& runtime) {
    return runtime.CalmMotion() ? kCalmZoomShare : 1.0f;
}

}  // namespace ff
