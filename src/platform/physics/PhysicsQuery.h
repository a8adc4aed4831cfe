// What point and ray tests of a PhysicsWorld look for and what they find.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/physics/PhysicsHandles.h"

namespace ff {

struct QueryFilter {
    bool includeTriggers = true;
    // A ray that starts inside a shape hits it at fraction 0.
    bool hitStartInside = true;
    // Only colliders whose category shares a bit with this mask are found.
    std::uint16_t maskBits = 0xFFFF;
};

struct PointHit {
    BodyHandle body;
    ColliderHandle collider;
    std::uint64_t bodyTag = 0;
    std::uint64_t colliderTag = 0;
};

struct RaycastHit {
    BodyHandle body;
    ColliderHandle collider;
    std::uint64_t bodyTag = 0;
    std::uint64_t colliderTag = 0;
    glm::vec2 point{0.0f};
    // Surface normal at the hit, facing the ray; the reversed ray direction when
    // the ray started inside the shape.
    glm::vec2 normal{0.0f};
    // Share of maxDistance travelled before the hit, in [0, 1].
    float fraction = 0.0f;
    float distance = 0.0f;
};

}  // namespace ff
