// Connects the rigid bodies and colliders of scene objects to the physics world:
// makes bodies as objects appear, steps the world on the fixed step, writes the
// results back to the transforms and reports collisions to behaviours.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsHandles.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class PhysicsWorld;
class Rigidbody2D;
class Runtime;

// An object with a Rigidbody2D gets a body carrying the colliders on it and on
// the objects under it (down to the next Rigidbody2D); an object with colliders
// and no Rigidbody2D on itself or above gets a static body of its own. Bodies are
// made on the first fixed step the object is active (or when a Rigidbody2D
// method first needs one) and stop while the object is switched off. Before each
// step the transforms set by code or tweens go into the world (a kinematic body
// is driven there, so it pushes what is in its way; other bodies are put there);
// after it the dynamic and kinematic bodies move their objects.
class PhysicsBridge {
  public:
    explicit PhysicsBridge(Runtime& runtime);
    ~PhysicsBridge();
    PhysicsBridge(const PhysicsBridge&) = delete;
    PhysicsBridge& operator=(const PhysicsBridge&) = delete;

    // One fixed step, then OnCollisionEnter / OnCollisionExit for the contacts
    // between two objects that began or ended in it.
    void Step(double seconds);

    // Objects whose switched-on colliders contain a world point.
    std::vector<ObjectRef> OverlapPoint(glm::vec2 point) const;
    struct RayHit {
        ObjectRef object;  // the object the hit collider is on
        glm::vec2 point{0.0f};
        glm::vec2 normal{0.0f};
        float distance = 0.0f;
    };
    // The nearest collider along the ray; a ray starting inside one hits it at
    // distance 0, so a zero direction tests the origin alone.
    bool Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance, RayHit& hit) const;

    glm::vec2 Gravity() const;
    void SetGravity(glm::vec2 g);

    // Drops the object's body; the runtime calls it for each object it destroys.
    void Forget(SceneObject& object);

    // The body of a rigid body part, made now if its object has none yet and
    // with the part's settings brought up to date; null once the object is destroyed.
    BodyHandle BodyFor(const Rigidbody2D& part);
    // The body an object has now, if any.
    BodyHandle BodyOf(const SceneObject& object) const;
    PhysicsWorld& World();
    const PhysicsWorld& World() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace ff
