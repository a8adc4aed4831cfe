// The rigid body part of an object, simulated by the physics bridge on the
// runtime's fixed step, and the fitting of colliders to pictures.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "platform/media/Picture.h"
#include "platform/physics/PhysicsHandles.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/Component.h"

namespace ff {

class PhysicsBridge;

// The settings below are read when the body is made and again before every
// fixed step, so setting a field directly works as well as the setters. The
// methods work before the body exists too: what they ask for is kept and
// applied when it is made.
class Rigidbody2D final : public Component {
  public:
    enum class Type { Dynamic, Kinematic, Static };
    Type bodyType = Type::Dynamic;
    float gravityScale = 1.0f;
    // A body that is not simulated stays where its object is put and touches nothing.
    bool simulated = true;
    float mass = 0.0f;  // 0: from the colliders' density
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    // The velocity the body starts with, in world units per second.
    glm::vec2 initialVelocity{0.0f};

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 v);
    float AngularVelocity() const;
    void SetAngularVelocity(float radiansPerSecond);
    void SetGravityScale(float scale);
    void SetSimulated(bool on);
    void SetType(Type type);
    // A force acting through the next fixed step only.
    void AddForce(glm::vec2 force);
    // Changes the velocity at once by impulse / mass.
    void AddImpulse(glm::vec2 impulse);
    // A torque acting through the next fixed step only.
    void AddTorque(float torque);

    void CopyTo(Component& other) const override {
        auto& o = static_cast<Rigidbody2D&>(other);
        o.bodyType = bodyType;
        o.gravityScale = gravityScale;
        o.simulated = simulated;
        o.mass = mass;
        o.linearDamping = linearDamping;
        o.angularDamping = angularDamping;
        o.fixedRotation = fixedRotation;
        o.initialVelocity = initialVelocity;
    }

    // The physics bridge's id of the body; 0 before the body exists.
    std::uint64_t bodyId = 0;

  private:
    friend class PhysicsBridge;

    // What was asked for while there was no body, applied when it is made.
    struct Pending {
        std::optional<glm::vec2> velocity;
        std::optional<float> angularVelocity;
        glm::vec2 force{0.0f};
        glm::vec2 impulse{0.0f};
        float torque = 0.0f;
    };
    PhysicsBridge* Bridge() const;
    // The body, made now if need be; null without an object or once it is destroyed.
    BodyHandle Body() const;
    Pending pending;
};

// Gives a collider made for a picture the picture's opaque shape in the object's
// local units: the circle around the opaque pixels, their bounds (box) or their
// convex outline of at most 8 corners (polygon).
void FitColliderToPicture(Collider2D& collider, const Picture& picture);

}  // namespace ff
