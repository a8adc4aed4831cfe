/*
 * Turns each begin or end report from Box2D into a ContactEvent at the end of the recorder's list.
 * Record fills the two sides through SideOf, which goes from the fixture to its collider slot and
 * from there to the body slot, then adds points, normal and relative velocity. Handles and tags
 * come from the slot tables, so a fixture must be destroyed before its slot is erased.
 */
#include "platform/physics/ContactRecorder.h"

namespace ff {

ContactSide ContactRecorder::SideOf(const b2Fixture& fixture) const {
    ContactSide side;
    const auto colliderKey = colliders.KeyAt(SlotIndexOf(&fixture));
    side.collider = {colliderKey.index, colliderKey.generation};
    if (const ColliderSlot* slot = colliders.At(colliderKey.index)) {
        side.colliderTag = slot->def.userTag;
        side.body = slot->body;
    }
    if (const BodySlot* body = bodies.Find(side.body.index, side.body.generation)) {
        side.bodyTag = body->userTag;
    }
    return side;
}

void ContactRecorder::Record(b2Contact& contact, ContactPhase phase) {
    const b2Fixture& fixtureA = *contact.GetFixtureA();
    const b2Fixture& fixtureB = *contact.GetFixtureB();
    ContactEvent& event = events.emplace_back();
    event.phase = phase;
    event.a = SideOf(fixtureA);
    event.b = SideOf(fixtureB);
    event.isTrigger = fixtureA.IsSensor() || fixtureB.IsSensor();

    const b2Body& bodyA = *fixtureA.GetBody();
    const b2Body& bodyB = *fixtureB.GetBody();
    // Box2D leaves the world manifold unset when there are no points.
    const int pointCount = contact.GetManifold()->pointCount;
    if (pointCount > 0) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        event.pointCount = pointCount;
        event.normal = ToGlm(manifold.normal);
        // Velocities are compared at the mean of the contact points, so spin counts too: points at
        // x = 1 and x = 3 give mid.x = 2.
        b2Vec2 mid(0.0f, 0.0f);
        for (int i = 0; i < pointCount; ++i) {
            event.points[static_cast<std::size_t>(i)] = ToGlm(manifold.points[i]);
            mid += manifold.points[i];
        }
        mid *= 1.0f / static_cast<float>(pointCount);
        event.relativeVelocity = ToGlm(bodyA.GetLinearVelocityFromWorldPoint(mid) -
                                       bodyB.GetLinearVelocityFromWorldPoint(mid));
    } else {
        event.relativeVelocity = ToGlm(bodyA.GetLinearVelocity() - bodyB.GetLinearVelocity());
    }
}

}  // namespace ff
