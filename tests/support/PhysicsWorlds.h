// Helpers for the physics tests: a world's settings, bodies of one collider, whole steps of
// time and regular polygons.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <numbers>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace ff::test {

inline constexpr float kPi = std::numbers::pi_v<float>;

// Fields other than gravity and the step keep their defaults; at 1/50 s a step, one second in
// StepFor is 50 steps.
inline PhysicsSettings Settings(glm::vec2 gravity = {0.0f, -9.8f}) {
    PhysicsSettings s;
    s.gravity = gravity;
    s.timeStep = 1.0f / 50.0f;
    return s;
}

inline BodyHandle AddBody(PhysicsWorld& world, BodyType type, glm::vec2 at, ColliderShape shape,
                          std::uint64_t tag = 0) {
    BodyDef def;
    def.type = type;
    def.position = at;
    // The same tag goes on the body and its collider, so a test can recognise the object by
    // either.
    def.userTag = tag;
    const BodyHandle body = world.CreateBody(def);
    ColliderDef collider;
    collider.shape = std::move(shape);
    collider.userTag = tag;
    world.AddCollider(body, collider);
    return body;
}

inline BodyHandle AddBall(PhysicsWorld& world, glm::vec2 at, float radius = 0.25f) {
    return AddBody(world, BodyType::Dynamic, at, CircleShape{radius});
}

// A static floor whose top surface is y = 0.
inline BodyHandle AddFloor(PhysicsWorld& world) {
    return AddBody(world, BodyType::Static, {0.0f, -0.5f}, BoxShape{{20.0f, 1.0f}});
}

inline void StepFor(PhysicsWorld& world, float seconds) {
    // Rounding to the nearest count keeps a quotient such as 24.9999 from losing a step to
    // truncation; under half a step runs nothing.
    const int steps = static_cast<int>(std::lround(seconds / world.TimeStep()));
    for (int i = 0; i < steps; ++i) world.Step();
}

inline std::vector<glm::vec2> RegularPolygon(int corners, float radius) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < corners; ++i) {
        // Dividing by the corner count leaves the first point unrepeated: 4 corners of radius 1
        // give about (1,0), (0,1), (-1,0), (0,-1), counter-clockwise with y up.
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

}  // namespace ff::test
