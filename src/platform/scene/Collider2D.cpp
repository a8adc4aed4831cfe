/*
 * Tests whether a world point touches a collider, and converts the collider's shape for physics.
 * Both start from the same local shape and offset but work in opposite directions: the test brings
 * the point into local units, the conversion carries the shape out.
 */
#include "platform/scene/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace ff {

bool Collider2D::OverlapPoint(const glm::vec2& world) const {
    if (!enabled) return false;
    // Measured from the object's position, ignoring `offset`, and before the shape so that a hit
    // here is enough.
    if (reach > 0.0f && glm::distance(glm::vec2(Object().Position()), world) <= reach) return true;
    // Undoes the object's placement: for an unturned object at x 3 scaled by 2, world x 4 becomes
    // local 0.5, just on the edge of a box 1 wide.
    glm::mat4 inverse = glm::inverse(Object().WorldMatrix());
    glm::vec2 p = glm::vec2(inverse * glm::vec4(world, 0.0f, 1.0f)) - offset;
    switch (shape) {
        case Shape::Box:
            return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
        case Shape::Circle:
            return glm::dot(p, p) <= radius * radius;
        case Shape::Polygon: {
            // Without this, an empty list would find no sides and count as a hit.
            if (points.size() < 3) return false;
            // Inside a convex polygon: on the same side of every edge.
            bool positive = false, negative = false;
            for (size_t i = 0; i < points.size(); ++i) {
                glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
                float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                if (cross > 0) positive = true;
                if (cross < 0) negative = true;
            }
            // A zero cross product sets neither flag, so border points count as inside, and either
            // winding works.
            return !(positive && negative);
        }
    }
    return false;
}

ColliderShape Collider2D::BodyShape(const glm::mat3& toBody) const {
    auto map = [&](glm::vec2 local) { return glm::vec2(toBody * glm::vec3(local + offset, 1.0f)); };
    switch (shape) {
        case Shape::Circle: {
            // A stretched circle stays a circle, as wide as its longer axis.
            const float stretch =
                std::max(glm::length(glm::vec2(toBody[0])), glm::length(glm::vec2(toBody[1])));
            // Columns 2 and 3 long turn radius 0.5 into 1.5.
            return CircleShape{radius * stretch, map(glm::vec2(0.0f))};
        }
        case Shape::Box: {
            const glm::vec2 h = size * 0.5f;
            return PolygonShape{
                {map({-h.x, -h.y}), map({h.x, -h.y}), map({h.x, h.y}), map({-h.x, h.y})}};
        }
        case Shape::Polygon: {
            PolygonShape polygon;
            for (const glm::vec2 p : points) polygon.points.push_back(map(p));
            return polygon;
        }
    }
    return CircleShape{};
}

}  // namespace ff
