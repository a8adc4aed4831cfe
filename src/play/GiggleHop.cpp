/*
 * Answers a touch with a random giggle and, when no hop is running, a hop started as a routine.
 * Each touch that may hop looks for a Rigidbody2D on the object: with one the hop goes through the
 * body's speed and gravity, without one through two tweens. The hopping flag ties the parts
 * together: OnTouchDown raises it and the routine that ran lowers it as its last step.
 */
#include "play/GiggleHop.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

constexpr float kHopUp = 0.2f;
constexpr double kTurnBack = 0.15;
constexpr float kBodyHopSpeed = 6.0f;
constexpr float kBodyHopGravity = 2.0f;

}  // namespace

void GiggleHop::Fields(FieldBinder& binder) {
    binder.Bind("giggles", giggles, FieldBinder::Use::Optional);
    binder.Bind("height", height);
}

void GiggleHop::OnTouchDown() {
    Giggle();
    // Both routines read the resting place as they begin, so a second one started in mid-air would
    // take that height for the ground.
    if (hopping) return;
    hopping = true;
    if (Object().Get<Rigidbody2D>())
        StartRoutine("Hop", BodyHop());
    else
        StartRoutine("Hop", TweenHop());
}

void GiggleHop::Giggle() {
    auto* source = Object().Get<AudioSource>();
    if (!source || giggles.empty()) return;
    // The upper bound is exclusive: with three giggles k is 0, 1 or 2.
    const int k = GetRandom().Range(0, static_cast<int>(giggles.size()));
    source->PlayOneShot(giggles[static_cast<std::size_t>(k)]);
}

Routine GiggleHop::TweenHop() {
    ObjectRef self = Object().shared_from_this();
    const glm::vec3 home = Object().LocalPosition();
    TweenArgs up;
    up.time = kHopUp;
    // The targets are built from LocalPosition, so the tween has to work in local space too.
    up.local = true;
    Tweens().MoveTo(self, home + glm::vec3(0.0f, height, 0.0f), up);
    // The way down is ordered 0.05 s before the 0.2 s rise would end, so the whole hop takes 0.35
    // s.
    co_await WaitForSeconds{kTurnBack};
    Tweens().MoveTo(self, home, up);
    co_await WaitForSeconds{kHopUp};
    hopping = false;
}

// Up and down by the body's own speed and a brief gravity; the walk's sideways
// speed is left alone, and a turn in mid-air only makes the hop shorter.
Routine GiggleHop::BodyHop() {
    auto* body = Object().Get<Rigidbody2D>();
    const float groundY = Object().Position().y;
    const float gravity = body->gravityScale;
    body->SetGravityScale(kBodyHopGravity);
    body->SetVelocity({body->Velocity().x, kBodyHopSpeed});
    co_await WaitForSeconds{0.1};
    // Height alone is not enough: the speed test keeps the hop from ending while the body still
    // rises.
    while (!(Object().Position().y <= groundY && body->Velocity().y <= 0.0f))
        co_await WaitForSeconds{0.02};
    body->SetGravityScale(gravity);
    // The landing is noticed up to a poll late, when the body may already be below groundY;
    // clearing the fall speed and restoring the height keeps repeated hops from sinking it.
    body->SetVelocity({body->Velocity().x, 0.0f});
    glm::vec3 p = Object().Position();
    p.y = groundY;
    Object().SetPosition(p);
    hopping = false;
}

}  // namespace ff
