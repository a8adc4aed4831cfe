// The shape and surface of a collider fixed to a body, in the body's local units
// (y up, anticlockwise angles in radians).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <variant>
#include <vector>

namespace ff {

struct CircleShape {
    float radius = 0.5f;
    glm::vec2 offset{0.0f};
};

struct BoxShape {
    glm::vec2 size{1.0f, 1.0f};  // full width and height
    glm::vec2 offset{0.0f};
    float angle = 0.0f;
};

// Any outline; the collider takes its convex hull, reduced to at most
// kMaxPolygonVertices corners when it has more.
struct PolygonShape {
    std::vector<glm::vec2> points;
};

using ColliderShape = std::variant<CircleShape, BoxShape, PolygonShape>;

// The most corners a polygon collider keeps (Box2D's limit).
inline constexpr int kMaxPolygonVertices = 8;

struct ColliderDef {
    ColliderShape shape = CircleShape{};
    float density = 1.0f;
    float friction = 0.4f;
    float restitution = 0.0f;
    // A trigger reports contacts but never pushes anything.
    bool isTrigger = false;
    // A switched-off collider keeps its settings but collides with nothing and is
    // found by no query until switched on again.
    bool enabled = true;
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;
    std::uint64_t userTag = 0;
};

}  // namespace ff
