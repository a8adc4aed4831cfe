// The rigid body part of an object, simulated by the physics bridge on the
// runtime's fixed step.
#pragma once

#include <glm/glm.hpp>

#include "platform/Collider2D.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace ff {

class Rigidbody2D : public Component {
public:
    enum class Type { Dynamic, Kinematic, Static };
    Type bodyType = Type::Dynamic;
    float gravityScale = 1.0f;
    bool simulated = true;
    float mass = 0.0f;  // 0: from the colliders' density
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    glm::vec2 initialVelocity{0.0f};

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 v);
    float AngularVelocity() const;
    void SetAngularVelocity(float radiansPerSecond);
    void SetGravityScale(float scale);
    void SetSimulated(bool on);
    void SetType(Type type);
    // A force applied over the next fixed step only.
    void AddForce(glm::vec2 force);
    void AddImpulse(glm::vec2 impulse);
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

    // The physics bridge's handle of the body; 0 before the body exists.
    std::uint64_t bodyId = 0;
};

// Gives a collider made for a picture the picture's size (circle, box) or
// opaque outline (polygon), in the object's local units.
void FitColliderToPicture(Collider2D& collider, const Picture& picture);

}  // namespace ff
