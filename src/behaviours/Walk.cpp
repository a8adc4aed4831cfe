/*
 * Sets the body's velocity once and leaves the movement to physics. Without a rigid body both
 * methods do nothing.
 */
#include "behaviours/Walk.h"

#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SceneObject.h"

namespace ff {

Walk::Walk() {
    DefineOperation("ToggleVelocity", [this] { ToggleVelocity(); });
}

void Walk::Start() {
    if (auto* body = Object().Get<Rigidbody2D>()) body->SetVelocity({-2.0f, 0.0f});
}

void Walk::ToggleVelocity() {
    auto* body = Object().Get<Rigidbody2D>();
    if (!body) return;
    // Reverses the current speed, not a fixed 2, so a body at rest stays at rest.
    body->SetVelocity({-body->Velocity().x, 0.0f});
}

}  // namespace ff
