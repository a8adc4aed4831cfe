// A contact that began or ended during a physics step, as the scene layer
// dispatches it once the step is over.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>

#include "platform/physics/PhysicsHandles.h"

namespace ff {

enum class ContactPhase { Begin, End };

// One of the two parties of a contact.
struct ContactSide {
    BodyHandle body;
    ColliderHandle collider;
    std::uint64_t bodyTag = 0;
    std::uint64_t colliderTag = 0;
};

struct ContactEvent {
    ContactPhase phase = ContactPhase::Begin;
    ContactSide a;
    ContactSide b;
    // Either collider is a trigger: no points, no normal.
    bool isTrigger = false;
    // World points where the shapes touch (none when the contact ended apart).
    std::array<glm::vec2, 2> points{};
    int pointCount = 0;
    // Unit normal from a towards b; zero when there are no points.
    glm::vec2 normal{0.0f};
    // Velocity of a minus that of b, both taken at the contact (at the body
    // centres when there are no points), before the step resolved the contact.
    glm::vec2 relativeVelocity{0.0f};

    std::span<const glm::vec2> Points() const {
        return {points.data(), static_cast<std::size_t>(pointCount)};
    }
    // The same contact seen from b: sides swapped, normal and velocity reversed.
    ContactEvent Flipped() const {
        ContactEvent f = *this;
        f.a = b;
        f.b = a;
        f.normal = -normal;
        f.relativeVelocity = -relativeVelocity;
        return f;
    }
};

}  // namespace ff
