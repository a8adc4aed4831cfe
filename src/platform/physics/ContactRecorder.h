// Collects the contacts Box2D reports while it steps, as ContactEvents, so that
// nothing outside the physics runs in the middle of a step.
#pragma once

#include <box2d/box2d.h>
#include <vector>

#include "platform/physics/ContactEvent.h"
#include "platform/physics/PhysicsSlots.h"

namespace ff {

class ContactRecorder : public b2ContactListener {
  public:
    ContactRecorder(const BodyTable& bodies, const ColliderTable& colliders)
        : bodies(bodies), colliders(colliders) {}

    void BeginContact(b2Contact* contact) override { Record(*contact, ContactPhase::Begin); }
    void EndContact(b2Contact* contact) override { Record(*contact, ContactPhase::End); }

    std::vector<ContactEvent>& Events() { return events; }

  private:
    void Record(b2Contact& contact, ContactPhase phase);
    ContactSide SideOf(const b2Fixture& fixture) const;

    const BodyTable& bodies;
    const ColliderTable& colliders;
    std::vector<ContactEvent> events;
};

}  // namespace ff
