// The inside of a PhysicsWorld, shared by the files that implement its parts
// (world and bodies, colliders, queries).
#pragma once

#include <box2d/box2d.h>

#include "platform/physics/ContactRecorder.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/PhysicsWorld.h"

namespace ff {

struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsSettings& settings);

    b2Body* Body(BodyHandle handle) const {
        const BodySlot* slot = bodies.Find(handle.index, handle.generation);
        return slot ? slot->body : nullptr;
    }
    BodySlot* BodySlotOf(BodyHandle handle) { return bodies.Find(handle.index, handle.generation); }
    ColliderSlot* ColliderSlotOf(ColliderHandle handle) {
        return colliders.Find(handle.index, handle.generation);
    }
    const ColliderSlot* ColliderSlotOf(ColliderHandle handle) const {
        return colliders.Find(handle.index, handle.generation);
    }
    BodyHandle HandleOf(const b2Body& body) const {
        const auto key = bodies.KeyAt(SlotIndexOf(&body));
        return {key.index, key.generation};
    }
    ColliderHandle HandleOf(const b2Fixture& fixture) const {
        const auto key = colliders.KeyAt(SlotIndexOf(&fixture));
        return {key.index, key.generation};
    }

    // Box2D recomputes the mass from densities whenever fixtures or the type
    // change; a fixed mass is put back after each of those, and a dynamic body
    // left without mass (no collider, or none with density) gets a mass of 1 so
    // that gravity still moves it.
    void ApplyMass(BodySlot& slot);
    // Builds the Box2D fixture of a switched-on collider.
    void CreateFixture(std::uint32_t colliderIndex, ColliderSlot& slot);
    void DestroyFixture(ColliderSlot& slot);

    PhysicsSettings settings;
    BodyTable bodies;
    ColliderTable colliders;
    ContactRecorder recorder{bodies, colliders};
    b2World world;
};

}  // namespace ff
