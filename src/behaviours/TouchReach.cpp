/*
 * Raises the touch reach of the object's colliders once, on Awake, and logs a line if there are
 * none.
 */
#include "behaviours/TouchReach.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void TouchReach::Fields(FieldBinder& binder) {
    binder.Bind("reach", reach);
}

void TouchReach::Awake() {
    const auto colliders = Object().GetAll<Collider2D>();
    if (colliders.empty())
        GetLog().Write("TouchReach on \"" + Object().Name() + "\" finds no collider to widen");
    // The larger value wins: with 0.6 here, a collider at 0.8 keeps its own.
    for (auto* collider : colliders) collider->reach = std::max(collider->reach, reach);
}

}  // namespace ff
