// The 2D physics world: rigid bodies with colliders stepped at a fixed rate on
// Box2D, contact reports collected during a step and handed out after it, and
// point and ray tests. Bodies and colliders are reached through value handles;
// a handle whose body or collider is gone is ignored (getters return zeros).
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/BodyDef.h"
#include "platform/physics/ColliderDef.h"
#include "platform/physics/ContactEvent.h"
#include "platform/physics/PhysicsHandles.h"
#include "platform/physics/PhysicsQuery.h"

namespace ff {

struct PhysicsSettings {
    glm::vec2 gravity{0.0f, -9.81f};
    float timeStep = 1.0f / 50.0f;
    int velocityIterations = 8;
    int positionIterations = 3;
    bool allowSleeping = true;
    // Sweeps fast bodies against static ones so they do not tunnel through.
    bool continuous = true;
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(PhysicsWorld&&) noexcept;
    PhysicsWorld& operator=(PhysicsWorld&&) noexcept;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- The world -------------------------------------------------------------
    // Advances by one fixed time step; forces added since the last step act on it only.
    void Step();
    const PhysicsSettings& Settings() const;
    float TimeStep() const;
    void SetTimeStep(float seconds);
    glm::vec2 Gravity() const;
    void SetGravity(glm::vec2 gravity);
    // Switching sleeping off wakes every body.
    std::size_t BodyCount() const;
    std::size_t AwakeBodyCount() const;

    // --- Bodies ----------------------------------------------------------------
    BodyHandle CreateBody(const BodyDef& def);
    // Removes the body with its colliders; contacts it had are reported as ended.
    void DestroyBody(BodyHandle handle);
    bool IsValid(BodyHandle handle) const;

    BodyType Type(BodyHandle h) const;
    void SetType(BodyHandle h, BodyType type);
    bool IsSimulated(BodyHandle h) const;
    void SetSimulated(BodyHandle h, bool simulated);
    bool IsAwake(BodyHandle h) const;
    void SetAwake(BodyHandle h, bool awake);
    void SetGravityScale(BodyHandle h, float scale);
    void SetFixedRotation(BodyHandle h, bool fixed);
    std::uint64_t UserTag(BodyHandle h) const;
    void SetUserTag(BodyHandle h, std::uint64_t tag);

    // The body origin in the world and its angle in radians.
    glm::vec2 Position(BodyHandle h) const;
    float Angle(BodyHandle h) const;
    // Teleports: the body is put there without sweeping through what lies between.
    void SetPosition(BodyHandle h, glm::vec2 position);
    void SetTransform(BodyHandle h, glm::vec2 position, float angle);
    // A body-local point or direction in world terms.

    glm::vec2 LinearVelocity(BodyHandle h) const;
    void SetLinearVelocity(BodyHandle h, glm::vec2 velocity);
    float AngularVelocity(BodyHandle h) const;
    void SetAngularVelocity(BodyHandle h, float radiansPerSecond);
    // Velocity of the body's material at a world point.
    void SetLinearDamping(BodyHandle h, float damping);
    void SetAngularDamping(BodyHandle h, float damping);

    float Mass(BodyHandle h) const;
    // Fixes the mass of a dynamic body whatever its colliders' densities, keeping its
    // centre and scaling its inertia; a mass of 0 or less goes back to the densities.
    void SetMass(BodyHandle h, float mass);

    // A force acting through the next step only (it is then cleared).
    void AddForce(BodyHandle h, glm::vec2 force);
    // Changes the velocity at once by impulse / mass.
    void AddImpulse(BodyHandle h, glm::vec2 impulse);
    // A torque acting through the next step only.
    void AddTorque(BodyHandle h, float torque);

    // --- Colliders -------------------------------------------------------------
    // A null handle when the body is gone or the shape is degenerate (no area).
    ColliderHandle AddCollider(BodyHandle body, const ColliderDef& def);
    void RemoveCollider(ColliderHandle handle);
    bool IsValid(ColliderHandle handle) const;
    BodyHandle BodyOf(ColliderHandle handle) const;
    std::vector<ColliderHandle> CollidersOf(BodyHandle handle) const;

    // The shape in force: a polygon as its hull, cut to at most kMaxPolygonVertices corners.
    ColliderShape Shape(ColliderHandle handle) const;
    void SetColliderEnabled(ColliderHandle handle, bool enabled);
    void SetTrigger(ColliderHandle handle, bool trigger);
    void SetFriction(ColliderHandle handle, float friction);
    void SetRestitution(ColliderHandle handle, float restitution);
    // Whether a world point lies inside the collider as its body is placed now.
    bool ColliderContainsPoint(ColliderHandle handle, glm::vec2 worldPoint) const;

    // --- Contacts --------------------------------------------------------------
    // The contacts that began or ended since the last call, oldest first; clears them.
    std::vector<ContactEvent> TakeContactEvents();
    // The same into a vector the caller keeps, so no memory is allocated per step.
    void TakeContactEvents(std::vector<ContactEvent>& into);

    // --- Queries ---------------------------------------------------------------
    // Every enabled collider of a simulated body whose shape contains the point.
    std::vector<PointHit> OverlapPoint(glm::vec2 point, const QueryFilter& filter = {}) const;
    // The nearest collider along the ray; direction need not be unit length.
    std::optional<RaycastHit> Raycast(glm::vec2 origin, glm::vec2 direction,
                                      float maxDistance = kDefaultRayDistance,
                                      const QueryFilter& filter = {}) const;
    // Every collider along the ray, nearest first, each once.
    std::vector<RaycastHit> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                       float maxDistance = kDefaultRayDistance,
                                       const QueryFilter& filter = {}) const;

    static constexpr float kDefaultRayDistance = 10000.0f;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl;
};

}  // namespace ff
