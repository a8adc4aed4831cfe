// A 2D collider: the shape an object is touched and collides by, in its local
// units. A collider made for a picture takes its size (circle, box) or outline
// (polygon of the opaque pixels) from the object's sprite when the scene is built.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/physics/ColliderDef.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace ff {

class SceneObject;

class Collider2D final : public Component {
  public:
    enum class Shape { Box, Circle, Polygon };
    Shape shape = Shape::Box;
    glm::vec2 offset{0.0f};
    glm::vec2 size{1.0f, 1.0f};     // box
    float radius = 0.5f;            // circle
    std::vector<glm::vec2> points;  // polygon, convex, anticlockwise
    bool fromPicture = false;
    // A switched-off collider is neither touched nor collided with.
    bool enabled = true;
    bool isTrigger = false;
    // An untouchable collider still collides but lets touches through to what lies under it.
    bool touchable = true;
    // World units around the object's centre that count as touching it as well,
    // whatever the picture's size or scale, so a small finger need not find the
    // picture itself. Touches only: the physics shape is unchanged.
    float reach = 0.0f;
    float friction = 0.4f;
    float restitution = 0.0f;
    float density = 1.0f;

    // Whether a world point lies inside the shape as the object is placed now;
    // always false while the collider is switched off.
    bool OverlapPoint(const glm::vec2& world) const;
    // The shape as a physics collider, its local units taken through `toBody` (a
    // 2D affine map to the frame of the body it is fixed to). A box comes out as
    // its four corners, so that a turned or sheared frame keeps it exact.
    ColliderShape BodyShape(const glm::mat3& toBody) const;

    void CopyTo(Component& other) const override {
        auto& o = static_cast<Collider2D&>(other);
        o.shape = shape;
        o.offset = offset;
        o.size = size;
        o.radius = radius;
        o.points = points;
        o.fromPicture = fromPicture;
        o.enabled = enabled;
        o.isTrigger = isTrigger;
        o.touchable = touchable;
        o.reach = reach;
        o.friction = friction;
        o.restitution = restitution;
        o.density = density;
    }
};

// What a behaviour learns about a collision of its object, seen from that object:
// the normal points from it towards `other`, and the relative velocity is its own
// velocity minus the other's, so the two approach when their dot product is positive.
struct Collision {
    ObjectRef other;
    // World points where the shapes touch; none for triggers and for contacts that ended.
    std::vector<glm::vec2> contacts;
    glm::vec2 normal{0.0f};
    glm::vec2 relativeVelocity{0.0f};
    // One of the two colliders is a trigger: it reports overlaps but pushes nothing.
    bool trigger = false;

    const ObjectRef& Other() const { return other; }
};

}  // namespace ff
