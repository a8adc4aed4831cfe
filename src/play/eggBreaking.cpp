/*
 * Bursts the egg entirely within Start: each piece gets one push and its own gravity scale, then
 * the egg's picture is hidden. A piece that is unset or has no rigid body is logged and skipped,
 * so the others still fly.
 */
#include "play/eggBreaking.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {

namespace {

// Up, up-left and, pushed through one physics step, down-right.
const glm::vec2 kUpImpulse{0.0f, 2.0f};
const glm::vec2 kLeftImpulse{-2.0f, 1.0f};
// A force works only over the length of a physics step, hence the much larger numbers: with a step
// of 0.02 s, 350 would amount to an impulse of 7.
const glm::vec2 kRightForce{350.0f, -350.0f};

}  // namespace

void eggBreaking::Fields(FieldBinder& binder) {
    binder.Bind("e1", e1);
    binder.Bind("e2", e2);
    binder.Bind("e3", e3);
}

void eggBreaking::Start() {
    struct Push {
        const ObjectRef& piece;
        const char* name;
        glm::vec2 amount;
        bool impulse;
    };
    const Push pushes[] = {{e1, "e1", kUpImpulse, true},
                           {e2, "e2", kLeftImpulse, true},
                           {e3, "e3", kRightForce, false}};
    for (const Push& push : pushes) {
        auto* body = push.piece ? push.piece->Get<Rigidbody2D>() : nullptr;
        if (!body) {
            GetLog().Write("eggBreaking on \"" + Object().Name() + "\": piece " + push.name +
                           " has no rigid body; it stays put");
            continue;
        }
        if (push.impulse)
            body->AddImpulse(push.amount);
        else
            body->AddForce(push.amount);
        body->SetGravityScale(kPieceGravity);
    }
    // Only the picture is hidden; the object itself stays active.
    if (auto* picture = Object().Get<SpriteRenderer>()) picture->visible = false;
}

}  // namespace ff
