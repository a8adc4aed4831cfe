/*
 * Runs the world-wide side of the simulation: set-up, stepping, gravity, counts and contact
 * events. Impl keeps the settings and Step reads them afresh, so a new time step counts from the
 * next Step. Contacts gather in the recorder until TakeContactEvents empties it.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsWorldImpl.h"

namespace ff {

PhysicsWorld::Impl::Impl(const PhysicsSettings& s) : settings(s), world(ToB2(s.gravity)) {
    // Box2D keeps this pointer; the recorder stays in place when a PhysicsWorld is moved, because
    // only the pointer to Impl changes hands.
    world.SetContactListener(&recorder);
    world.SetAllowSleeping(s.allowSleeping);
    world.SetContinuousPhysics(s.continuous);
}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : impl(std::make_unique<Impl>(settings)) {}
PhysicsWorld::~PhysicsWorld() = default;
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

void PhysicsWorld::Step() {
    const PhysicsSettings& s = impl->settings;
    impl->world.Step(s.timeStep, s.velocityIterations, s.positionIterations);
}

const PhysicsSettings& PhysicsWorld::Settings() const {
    return impl->settings;
}
float PhysicsWorld::TimeStep() const {
    return impl->settings.timeStep;
}

void PhysicsWorld::SetTimeStep(float seconds) {
    if (seconds > 0.0f) impl->settings.timeStep = seconds;
}

glm::vec2 PhysicsWorld::Gravity() const {
    return impl->settings.gravity;
}

void PhysicsWorld::SetGravity(glm::vec2 gravity) {
    // Gravity() answers from this copy, so it must change together with Box2D's own value.
    impl->settings.gravity = gravity;
    impl->world.SetGravity(ToB2(gravity));
}

std::size_t PhysicsWorld::BodyCount() const {
    return impl->bodies.Size();
}

std::size_t PhysicsWorld::AwakeBodyCount() const {
    std::size_t awake = 0;
    for (const b2Body* b = impl->world.GetBodyList(); b; b = b->GetNext()) {
        if (b->IsAwake() && b->IsEnabled() && b->GetType() != b2_staticBody) ++awake;
    }
    return awake;
}

std::vector<ContactEvent> PhysicsWorld::TakeContactEvents() {
    std::vector<ContactEvent> taken;
    TakeContactEvents(taken);
    return taken;
}

void PhysicsWorld::TakeContactEvents(std::vector<ContactEvent>& into) {
    into.clear();
    // The recorder gets the caller's emptied vector in exchange, so its capacity is reused for the
    // next events.
    into.swap(impl->recorder.Events());
}

}  // namespace ff
