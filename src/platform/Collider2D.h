// A 2D collider: the shape an object is touched and collides by, in its local
// units. A collider made for a picture takes its size (circle) or outline
// (polygon of the opaque pixels) from the object's sprite when the scene is built.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include <memory>

#include "platform/Component.h"

namespace ff {
class SceneObject;
}

namespace ff {

class Collider2D : public Component {
public:
    enum class Shape { Box, Circle, Polygon };
    Shape shape = Shape::Box;
    glm::vec2 offset{0.0f};
    glm::vec2 size{1.0f, 1.0f};   // box
    float radius = 0.5f;          // circle
    std::vector<glm::vec2> points;  // polygon, convex, anticlockwise
    bool fromPicture = false;
    bool isTrigger = false;
    float friction = 0.4f;
    float restitution = 0.0f;
    float density = 1.0f;

    // Whether a world point lies inside the shape as the object is placed now.
    bool OverlapPoint(const glm::vec2& world) const;

    void CopyTo(Component& other) const override {
        auto& o = static_cast<Collider2D&>(other);
        o.shape = shape;
        o.offset = offset;
        o.size = size;
        o.radius = radius;
        o.points = points;
        o.fromPicture = fromPicture;
        o.isTrigger = isTrigger;
        o.friction = friction;
        o.restitution = restitution;
        o.density = density;
    }
};

// What a behaviour learns about a collision of its object.
struct Collision {
    std::weak_ptr<SceneObject> other;
    std::vector<glm::vec2> contacts;
    glm::vec2 normal{0.0f};
    glm::vec2 relativeVelocity{0.0f};
};

}  // namespace ff
