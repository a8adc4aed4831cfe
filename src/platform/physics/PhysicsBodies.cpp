// The body operations of PhysicsWorld. Each looks its body up first and does
// nothing (or returns a zero) for a handle whose body is gone.
#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace ff {
namespace {

using Impl = PhysicsWorld::Impl;

// R is deduced from the fallback, so the fallback's type decides what fn's result is converted to.
template <class R, class Fn>
R Read(const Impl& impl, BodyHandle handle, R fallback, Fn&& fn) {
    const b2Body* body = impl.Body(handle);
    return body ? static_cast<R>(fn(*body)) : fallback;
}

template <class Fn>
void Write(Impl& impl, BodyHandle handle, Fn&& fn) {
    if (b2Body* body = impl.Body(handle)) fn(*body);
}

b2BodyType ToB2Type(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

BodyType FromB2Type(b2BodyType type) {
    switch (type) {
        case b2_staticBody:
            return BodyType::Static;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            break;
    }
    return BodyType::Dynamic;
}

// Box2D stops the program on a body made at a place, turn or speed that is no number, or
// with a negative damping: an object thrown beyond all numbers, or a bad file, gets none.
float Finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}
// Each component is judged alone: (infinity, 3) becomes (0, 3).
glm::vec2 Finite(glm::vec2 value) {
    return {Finite(value.x), Finite(value.y)};
}
float Damping(float value) {
    // Finite has to run first: std::max with a NaN as its first argument would return the NaN.
    // Both NaN and -2 end as 0.
    return std::max(Finite(value), 0.0f);
}
// Heavier than anything a scene weighs, light enough that the inertia Box2D derives from it
// stays a number.
constexpr float kHeaviest = 1e9f;

b2BodyDef ToB2Def(const BodyDef& def, std::uint32_t slotIndex) {
    b2BodyDef b;
    b.type = ToB2Type(def.type);
    b.position = ToB2(Finite(def.position));
    b.angle = Finite(def.angle);
    b.linearVelocity = ToB2(Finite(def.linearVelocity));
    b.angularVelocity = Finite(def.angularVelocity);
    b.linearDamping = Damping(def.linearDamping);
    b.angularDamping = Damping(def.angularDamping);
    b.gravityScale = def.gravityScale;
    b.fixedRotation = def.fixedRotation;
    b.bullet = def.bullet;
    b.enabled = def.simulated;
    b.allowSleep = def.allowSleep;
    b.awake = def.awake;
    // Leads from the Box2D body back to its slot. The index is enough without the generation,
    // since DestroyBody removes body and slot together.
    b.userData.pointer = slotIndex;
    return b;
}

// The mass, centre and inertia (about the body origin) of the colliders, taking
// unit density for all of them when none has a density.
b2MassData ShapeMass(const b2Body& body) {
    bool anyDensity = false;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        anyDensity = anyDensity || f->GetDensity() > 0.0f;
    }
    b2MassData total{0.0f, b2Vec2(0.0f, 0.0f), 0.0f};
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        // With densities 0 and 2 only the second collider counts; with 0 and 0 both count as
        // density 1, so a body of weightless colliders still gets a centre and an inertia.
        const float density = anyDensity ? f->GetDensity() : 1.0f;
        if (density <= 0.0f) continue;
        b2MassData part;
        f->GetShape()->ComputeMass(&part, density);
        total.mass += part.mass;
        // Centres are summed weighted by mass and divided at the end: mass 1 at x = 0 and mass 3
        // at x = 4 give 12 / 4 = 3. Inertias add up directly because ComputeMass gives each about
        // the same body origin.
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    if (total.mass > 0.0f) total.center *= 1.0f / total.mass;
    return total;
}

}  // namespace

// Puts the slot's chosen mass over the one Box2D worked out from the fixtures. It must run again
// after anything that makes Box2D recompute the mass, such as a change of type, fixed rotation or
// fixtures, or the chosen mass is lost.
void Impl::ApplyMass(BodySlot& slot) {
    b2Body& body = *slot.body;
    if (body.GetType() != b2_dynamicBody) return;
    float mass = std::min(slot.massOverride, kHeaviest);
    // Written as a negation so that NaN also counts as no chosen mass. Box2D's own mass then
    // stands if it is above zero; otherwise the body gets mass 1, so that a dynamic body without
    // weight still answers to forces.
    if (!(mass > 0.0f)) {
        if (body.GetMass() > 0.0f) return;
        mass = 1.0f;
    }
    const b2MassData shapes = ShapeMass(body);
    // Without colliders the centre stays at the body origin and the inertia at zero, which Box2D
    // takes as a body that torque does not turn.
    b2MassData fixed{mass, b2Vec2(0.0f, 0.0f), 0.0f};
    if (shapes.mass > 0.0f) {
        const float centreArm = b2Dot(shapes.center, shapes.center);
        // Inertia is moved to the centre of mass, scaled there, and moved back to the origin,
        // where SetMassData expects it. For shapes of mass 2, centre (1, 0) and inertia 3, the
        // inertia at the centre is 3 - 2 = 1; a chosen mass of 4 gives 1 * 2 + 4 * 1 = 6.
        const float inertiaAtCentre = shapes.I - shapes.mass * centreArm;
        fixed.center = shapes.center;
        fixed.I = inertiaAtCentre * (mass / shapes.mass) + mass * centreArm;
    }
    body.SetMassData(&fixed);
}

BodyHandle PhysicsWorld::CreateBody(const BodyDef& def) {
    // The slot is inserted before the body exists because the Box2D definition has to carry the
    // slot's index.
    const auto key = impl->bodies.Insert(BodySlot{});
    BodySlot& slot = *impl->bodies.At(key.index);
    slot.userTag = def.userTag;
    const b2BodyDef b2def = ToB2Def(def, key.index);
    slot.body = impl->world.CreateBody(&b2def);
    // The new body has no fixtures yet, so a dynamic one without a chosen mass gets mass 1 here.
    // CreateFixture applies the mass again as colliders arrive.
    impl->ApplyMass(slot);
    return {key.index, key.generation};
}

void PhysicsWorld::DestroyBody(BodyHandle handle) {
    BodySlot* slot = impl->BodySlotOf(handle);
    if (!slot) return;
    // Box2D reports the ended contacts while the slots can still name them.
    impl->world.DestroyBody(slot->body);
    // Box2D has already freed the fixtures along with the body, so only the collider slots are
    // left to erase. The body's slot goes last because this loop reads its list.
    for (const std::uint32_t collider : slot->colliderIndices) impl->colliders.Erase(collider);
    impl->bodies.Erase(handle.index);
}

bool PhysicsWorld::IsValid(BodyHandle handle) const {
    return impl->Body(handle) != nullptr;
}

BodyType PhysicsWorld::Type(BodyHandle h) const {
    // A gone body reads as Static, just as one that never moves does; IsValid tells the two apart.
    return Read(*impl, h, BodyType::Static,
                [](const b2Body& b) { return FromB2Type(b.GetType()); });
}

void PhysicsWorld::SetType(BodyHandle h, BodyType type) {
    BodySlot* slot = impl->BodySlotOf(h);
    if (!slot) return;
    slot->body->SetType(ToB2Type(type));
    // Box2D's SetType recomputes the mass from the fixtures, so the chosen one is put back.
    impl->ApplyMass(*slot);
}

bool PhysicsWorld::IsSimulated(BodyHandle h) const {
    return Read(*impl, h, false, [](const b2Body& b) { return b.IsEnabled(); });
}
void PhysicsWorld::SetSimulated(BodyHandle h, bool simulated) {
    // Switching a body off makes Box2D destroy its contacts, which reach the contact listener as
    // ended.
    Write(*impl, h, [&](b2Body& b) { b.SetEnabled(simulated); });
}

bool PhysicsWorld::IsAwake(BodyHandle h) const {
    return Read(*impl, h, false, [](const b2Body& b) { return b.IsAwake(); });
}
void PhysicsWorld::SetAwake(BodyHandle h, bool awake) {
    // Putting a body to sleep also makes Box2D clear its velocities and gathered forces.
    Write(*impl, h, [&](b2Body& b) { b.SetAwake(awake); });
}

void PhysicsWorld::SetGravityScale(BodyHandle h, float scale) {
    Write(*impl, h, [&](b2Body& b) {
        b.SetGravityScale(scale);
        // Box2D does not wake a body for a new gravity scale, and a sleeping one would hang where
        // it is, whatever the scale.
        b.SetAwake(true);
    });
}

void PhysicsWorld::SetFixedRotation(BodyHandle h, bool fixed) {
    BodySlot* slot = impl->BodySlotOf(h);
    if (!slot) return;
    slot->body->SetFixedRotation(fixed);
    // Box2D's SetFixedRotation also recomputes the mass from the fixtures, so the chosen mass has
    // to follow it.
    impl->ApplyMass(*slot);
}

std::uint64_t PhysicsWorld::UserTag(BodyHandle h) const {
    const BodySlot* slot = impl->bodies.Find(h.index, h.generation);
    // The tag lives in the slot, not in the Box2D body. Zero means either a gone body or one whose
    // tag is 0.
    return slot ? slot->userTag : 0;
}
void PhysicsWorld::SetUserTag(BodyHandle h, std::uint64_t tag) {
    if (BodySlot* slot = impl->BodySlotOf(h)) slot->userTag = tag;
}

glm::vec2 PhysicsWorld::Position(BodyHandle h) const {
    return Read(*impl, h, glm::vec2{0.0f}, [](const b2Body& b) { return ToGlm(b.GetPosition()); });
}
float PhysicsWorld::Angle(BodyHandle h) const {
    return Read(*impl, h, 0.0f, [](const b2Body& b) { return b.GetAngle(); });
}

void PhysicsWorld::SetTransform(BodyHandle h, glm::vec2 position, float angle) {
    // A body is never moved to no number: it stays where it was.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) return;
    Write(*impl, h, [&](b2Body& b) {
        b.SetTransform(ToB2(position), angle);
        // A body moved by hand must look at its new surroundings.
        if (b.GetType() != b2_staticBody) b.SetAwake(true);
    });
}
void PhysicsWorld::SetPosition(BodyHandle h, glm::vec2 position) {
    // For a gone body Angle gives 0, which does no harm as SetTransform then finds no body either.
    SetTransform(h, position, Angle(h));
}
glm::vec2 PhysicsWorld::LinearVelocity(BodyHandle h) const {
    return Read(*impl, h, glm::vec2{0.0f},
                [](const b2Body& b) { return ToGlm(b.GetLinearVelocity()); });
}
void PhysicsWorld::SetLinearVelocity(BodyHandle h, glm::vec2 velocity) {
    // Unlike SetTransform, which refuses the whole move, a component that is no number becomes 0
    // here and the other one still takes effect.
    Write(*impl, h, [&](b2Body& b) { b.SetLinearVelocity(ToB2(Finite(velocity))); });
}
float PhysicsWorld::AngularVelocity(BodyHandle h) const {
    return Read(*impl, h, 0.0f, [](const b2Body& b) { return b.GetAngularVelocity(); });
}
void PhysicsWorld::SetAngularVelocity(BodyHandle h, float radiansPerSecond) {
    Write(*impl, h, [&](b2Body& b) { b.SetAngularVelocity(Finite(radiansPerSecond)); });
}
void PhysicsWorld::SetLinearDamping(BodyHandle h, float damping) {
    Write(*impl, h, [&](b2Body& b) { b.SetLinearDamping(Damping(damping)); });
}
void PhysicsWorld::SetAngularDamping(BodyHandle h, float damping) {
    Write(*impl, h, [&](b2Body& b) { b.SetAngularDamping(Damping(damping)); });
}

float PhysicsWorld::Mass(BodyHandle h) const {
    // Box2D gives static and kinematic bodies mass 0, the same answer as for a gone body.
    return Read(*impl, h, 0.0f, [](const b2Body& b) { return b.GetMass(); });
}
void PhysicsWorld::SetMass(BodyHandle h, float mass) {
    BodySlot* slot = impl->BodySlotOf(h);
    if (!slot) return;
    // Zero or less takes the chosen mass away and returns the body to the mass of its colliders.
    slot->massOverride = std::max(mass, 0.0f);
    // Must come before ApplyMass. With the chosen mass taken away, ApplyMass keeps whatever
    // positive mass the body has, which without this reset would still be the old chosen one.
    slot->body->ResetMassData();
    impl->ApplyMass(*slot);
}

void PhysicsWorld::AddForce(BodyHandle h, glm::vec2 force) {
    // The last argument wakes the body; Box2D drops a force on a sleeping one. The force is
    // gathered for the next step and moves only dynamic bodies.
    Write(*impl, h, [&](b2Body& b) { b.ApplyForceToCenter(ToB2(force), true); });
}
void PhysicsWorld::AddImpulse(BodyHandle h, glm::vec2 impulse) {
    // An impulse changes the velocity at once, by impulse / mass: 6 on a body of mass 2 adds 3.
    Write(*impl, h, [&](b2Body& b) { b.ApplyLinearImpulseToCenter(ToB2(impulse), true); });
}
void PhysicsWorld::AddTorque(BodyHandle h, float torque) {
    Write(*impl, h, [&](b2Body& b) { b.ApplyTorque(torque, true); });
}
}  // namespace ff
