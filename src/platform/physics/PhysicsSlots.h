// What a PhysicsWorld keeps for each body and collider next to Box2D's own objects.
#pragma once

#include <box2d/box2d.h>
#include <cstdint>
#include <vector>

#include "platform/physics/ColliderDef.h"
#include "platform/physics/PhysicsHandles.h"
#include "platform/physics/SlotTable.h"

namespace ff {

struct BodySlot {
    b2Body* body = nullptr;
    std::uint64_t userTag = 0;
    // A fixed mass set by the owner; 0 when the colliders' densities decide.
    float massOverride = 0.0f;
    // Slots of its colliders, switched-off ones included (they have no fixture).
    std::vector<std::uint32_t> colliderIndices;
};

struct ColliderSlot {
    // Null while the collider is switched off: it then has no Box2D fixture at all.
    b2Fixture* fixture = nullptr;
    BodyHandle body;
    // The settings in force, kept to rebuild the fixture when switched back on.
    ColliderDef def;
};

using BodyTable = SlotTable<BodySlot>;
using ColliderTable = SlotTable<ColliderSlot>;

inline b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}
inline glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

// Box2D user data holds slot indices; handles are rebuilt from the tables.
// (Box2D 2.4 offers user data through non-const getters only.)
inline std::uint32_t SlotIndexOf(const b2Body* body) {
    return static_cast<std::uint32_t>(const_cast<b2Body*>(body)->GetUserData().pointer);
}
inline std::uint32_t SlotIndexOf(const b2Fixture* fixture) {
    return static_cast<std::uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace ff
