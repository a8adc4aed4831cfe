// Connects the rigid bodies and colliders of scene objects to the physics world:
// creates bodies as objects appear, steps the world on the fixed step, writes
// the results back to the transforms and reports collisions to behaviours.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/SceneObject.h"

namespace ff {

class Runtime;
class Rigidbody2D;

class PhysicsBridge {
public:
    explicit PhysicsBridge(Runtime& runtime);
    ~PhysicsBridge();

    void Step(double seconds);
    // Objects whose colliders contain a world point.
    std::vector<ObjectRef> OverlapPoint(glm::vec2 point) const;
    struct RayHit {
        ObjectRef object;
        glm::vec2 point;
        glm::vec2 normal;
        float distance;
    };
    bool Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance, RayHit& hit) const;
    void SetGravity(glm::vec2 g);

    // Body access for Rigidbody2D.
    struct Impl;
    Impl& Internals() { return *impl; }
    void Forget(SceneObject& object);

private:
    Runtime& runtime;
    std::unique_ptr<Impl> impl;
};

}  // namespace ff
