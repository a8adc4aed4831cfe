// What a rigid body starts with when a PhysicsWorld creates it. Angles are in
// radians, anticlockwise; lengths in world units (metres).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace ff {

enum class BodyType {
    Static,     // never moves; other bodies collide with it
    Kinematic,  // moved by its velocity only, not by forces or contacts
    Dynamic,    // moved by gravity, forces and contacts
};

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    glm::vec2 position{0.0f};
    float angle = 0.0f;
    glm::vec2 linearVelocity{0.0f};
    float angularVelocity = 0.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    float gravityScale = 1.0f;
    bool fixedRotation = false;
    // Continuous collision against other moving bodies (fast small objects).
    bool bullet = false;
    // A body that is not simulated takes no part in stepping, contacts or queries.
    bool simulated = true;
    bool allowSleep = true;
    bool awake = true;
    // Free for the owner, typically the id of the scene object the body moves.
    std::uint64_t userTag = 0;
};

}  // namespace ff
