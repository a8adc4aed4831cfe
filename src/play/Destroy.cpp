/*
 * Gives the body a starting speed and slightly reversed gravity once; an object without a body is
 * left alone.
 */
#include "play/Destroy.h"

#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void Destroy::Start() {
    auto* body = Object().Get<Rigidbody2D>();
    if (!body) return;
    body->SetVelocity({0.0f, 3.0f});
    body->SetGravityScale(-0.025f);
}

}  // namespace ff
