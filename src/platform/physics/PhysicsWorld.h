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
    void SetIterations(int velocityIterations, int positionIterations);
    glm::vec2 Gravity() const;
    void SetGravity(glm::vec2 gravity);
    bool AllowSleeping() const;
    // Switching sleeping off wakes every body.
    void SetAllowSleeping(bool allow);
    std::size_t BodyCount() const;
    std::size_t AwakeBodyCount() const;

    // --- Bodies ----------------------------------------------------------------
    BodyHandle CreateBody(const BodyDef& def);
    // Removes the body with its colliders; contacts it had are reported as ended.
    void DestroyBody(BodyHandle body);
    bool IsValid(BodyHandle body) const;

    BodyType Type(BodyHandle body) const;
    void SetType(BodyHandle body, BodyType type);
    bool IsSimulated(BodyHandle body) const;
    void SetSimulated(BodyHandle body, bool simulated);
    bool IsAwake(BodyHandle body) const;
    void SetAwake(BodyHandle body, bool awake);
    float GravityScale(BodyHandle body) const;
    void SetGravityScale(BodyHandle body, float scale);
    bool FixedRotation(BodyHandle body) const;
    void SetFixedRotation(BodyHandle body, bool fixed);
    bool IsBullet(BodyHandle body) const;
    void SetBullet(BodyHandle body, bool bullet);
    std::uint64_t UserTag(BodyHandle body) const;
    void SetUserTag(BodyHandle body, std::uint64_t tag);

    // The body origin in the world and its angle in radians.
    glm::vec2 Position(BodyHandle body) const;
    float Angle(BodyHandle body) const;
    // Teleports: the body is put there without sweeping through what lies between.
    void SetPosition(BodyHandle body, glm::vec2 position);
    void SetAngle(BodyHandle body, float angle);
    void SetTransform(BodyHandle body, glm::vec2 position, float angle);
    glm::vec2 WorldCenter(BodyHandle body) const;
    // A body-local point or direction in world terms.
    glm::vec2 WorldPoint(BodyHandle body, glm::vec2 localPoint) const;
    glm::vec2 WorldVector(BodyHandle body, glm::vec2 localVector) const;

    glm::vec2 LinearVelocity(BodyHandle body) const;
    void SetLinearVelocity(BodyHandle body, glm::vec2 velocity);
    float AngularVelocity(BodyHandle body) const;
    void SetAngularVelocity(BodyHandle body, float radiansPerSecond);
    // Velocity of the body's material at a world point.
    glm::vec2 VelocityAtPoint(BodyHandle body, glm::vec2 worldPoint) const;
    float LinearDamping(BodyHandle body) const;
    void SetLinearDamping(BodyHandle body, float damping);
    float AngularDamping(BodyHandle body) const;
    void SetAngularDamping(BodyHandle body, float damping);

    float Mass(BodyHandle body) const;
    // Fixes the mass of a dynamic body whatever its colliders' densities, keeping its
    // centre and scaling its inertia; a mass of 0 or less goes back to the densities.
    void SetMass(BodyHandle body, float mass);

    // A force acting through the next step only (it is then cleared).
    void AddForce(BodyHandle body, glm::vec2 force);
    void AddForceAtPoint(BodyHandle body, glm::vec2 force, glm::vec2 worldPoint);
    // Changes the velocity at once by impulse / mass.
    void AddImpulse(BodyHandle body, glm::vec2 impulse);
    void AddImpulseAtPoint(BodyHandle body, glm::vec2 impulse, glm::vec2 worldPoint);
    // A torque acting through the next step only.
    void AddTorque(BodyHandle body, float torque);
    void AddAngularImpulse(BodyHandle body, float impulse);

    // --- Colliders -------------------------------------------------------------
    // A null handle when the body is gone or the shape is degenerate (no area).
    ColliderHandle AddCollider(BodyHandle body, const ColliderDef& def);
    void RemoveCollider(ColliderHandle collider);
    bool IsValid(ColliderHandle collider) const;
    BodyHandle BodyOf(ColliderHandle collider) const;
    std::vector<ColliderHandle> CollidersOf(BodyHandle body) const;

    // The shape in force: a polygon as its hull, cut to at most kMaxPolygonVertices corners.
    ColliderShape Shape(ColliderHandle collider) const;
    bool IsColliderEnabled(ColliderHandle collider) const;
    void SetColliderEnabled(ColliderHandle collider, bool enabled);
    bool IsTrigger(ColliderHandle collider) const;
    void SetTrigger(ColliderHandle collider, bool trigger);
    float Friction(ColliderHandle collider) const;
    void SetFriction(ColliderHandle collider, float friction);
    float Restitution(ColliderHandle collider) const;
    void SetRestitution(ColliderHandle collider, float restitution);
    float Density(ColliderHandle collider) const;
    void SetDensity(ColliderHandle collider, float density);
    std::uint64_t ColliderUserTag(ColliderHandle collider) const;
    void SetColliderUserTag(ColliderHandle collider, std::uint64_t tag);
    // Whether a world point lies inside the collider as its body is placed now.
    bool ColliderContainsPoint(ColliderHandle collider, glm::vec2 worldPoint) const;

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
