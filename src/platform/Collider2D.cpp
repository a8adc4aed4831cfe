/*
 * Tests a world point against a box, circle or convex polygon by bringing the point into the
 * collider's local space.
 */
#include "platform/Collider2D.h"

#include "platform/SceneObject.h"

namespace ff {

bool Collider2D::OverlapPoint(const glm::vec2& world) const {
    // The inverse lets the local sizes stand unscaled: at scale 2, a point 0.9 from the centre
    // becomes 0.45, inside a box of size 1.
    glm::mat4 inverse = glm::inverse(Object().WorldMatrix());
    glm::vec2 p = glm::vec2(inverse * glm::vec4(world, 0.0f, 1.0f)) - offset;
    switch (shape) {
        case Shape::Box:
            return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
        case Shape::Circle:
            return glm::dot(p, p) <= radius * radius;
        case Shape::Polygon: {
            if (points.size() < 3) return false;
            // Inside a convex polygon: on the same side of every edge.
            bool positive = false, negative = false;
            for (size_t i = 0; i < points.size(); ++i) {
                glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
                float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                // A point on an edge's line gives zero and sets neither flag, so the border counts
                // as inside.
                if (cross > 0) positive = true;
                if (cross < 0) negative = true;
            }
            return !(positive && negative);
        }
    }
    return false;
}

}  // namespace ff
