// The collider operations of PhysicsWorld. A switched-off collider has no Box2D
// fixture: its settings wait in its slot until it is switched on again.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

#include "platform/physics/ConvexOutline.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace ff {
namespace {

using Impl = PhysicsWorld::Impl;

// Smallest extent a shape may have; Box2D merges corners closer than its slop.
constexpr float kMinExtent = b2_linearSlop;
// Far beyond any scene (the view spans some ten units) and any surface, yet small enough
// that Box2D's masses and inertias stay numbers: it stops the program on one that is not.
constexpr float kFarthest = 1e4f;
constexpr float kDensest = 1e4f;

bool Within(float value) {
    return std::abs(value) <= kFarthest;
}
bool Within(glm::vec2 point) {
    return Within(point.x) && Within(point.y);
}
// A surface setting Box2D can mix: a number from 0 to `most`.
float Surface(float value, float most) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, most) : 0.0f;
}

// Hull, reduction to Box2D's corner limit and removal of corners too close to
// their neighbour; empty when what is left has no area.
std::vector<glm::vec2> UsablePolygon(const std::vector<glm::vec2>& points) {
    // The reduction can move corners outwards, so closeness is checked on its result and not on
    // the hull. Fewer than three distinct points pass through both calls and are turned away by
    // the size check below.
    std::vector<glm::vec2> poly =
        ReduceConvexPolygon(ConvexHull(points), static_cast<std::size_t>(kMaxPolygonVertices));
    std::vector<glm::vec2> kept;
    for (const glm::vec2 p : poly) {
        if (kept.empty() || glm::distance(kept.back(), p) > kMinExtent) kept.push_back(p);
    }
    // The outline is closed, so the last corner is also a neighbour of the first, a pair the loop
    // above never compares.
    while (kept.size() > 1 && glm::distance(kept.back(), kept.front()) <= kMinExtent) {
        kept.pop_back();
    }
    // The hull runs anticlockwise, so its signed area is positive and can be compared without
    // taking the absolute value.
    if (kept.size() < 3 || PolygonArea(kept) <= kMinExtent * kMinExtent) return {};
    return kept;
}

// The shape as the collider will use it, or nothing when it is degenerate.
std::optional<ColliderShape> Usable(const ColliderShape& shape) {
    if (const auto* circle = std::get_if<CircleShape>(&shape)) {
        if (!(circle->radius > kMinExtent && Within(circle->radius) && Within(circle->offset)))
            return std::nullopt;
        return shape;
    }
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        if (!(box->size.x > kMinExtent && box->size.y > kMinExtent && Within(box->size) &&
              Within(box->offset) && std::isfinite(box->angle)))
            return std::nullopt;
        return shape;
    }
    const auto& outline = std::get<PolygonShape>(shape).points;
    if (!std::all_of(outline.begin(), outline.end(), [](glm::vec2 p) { return Within(p); }))
        return std::nullopt;
    auto points = UsablePolygon(outline);
    if (points.empty()) return std::nullopt;
    return PolygonShape{std::move(points)};
}

// Box2D shapes for a usable collider shape; only the one chosen is filled.
struct B2Shapes {
    b2CircleShape circle;
    b2PolygonShape polygon;
};

// The result refers into out, so out must live until Box2D has taken the shape; CreateFixture on a
// b2Body clones it.
const b2Shape& BuildShape(const ColliderShape& shape, B2Shapes& out) {
    if (const auto* circle = std::get_if<CircleShape>(&shape)) {
        out.circle.m_radius = circle->radius;
        out.circle.m_p = ToB2(circle->offset);
        return out.circle;
    }
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        // SetAsBox takes half extents: a size of 2 by 1 is passed as 1 and 0.5.
        out.polygon.SetAsBox(box->size.x * 0.5f, box->size.y * 0.5f, ToB2(box->offset), box->angle);
        return out.polygon;
    }
    const auto& points = std::get<PolygonShape>(shape).points;
    b2Vec2 corners[b2_maxPolygonVertices];
    // The count is capped to the size of the stack array, whatever number of points the shape
    // holds.
    const int count = static_cast<int>(std::min<std::size_t>(points.size(), b2_maxPolygonVertices));
    for (int i = 0; i < count; ++i) corners[i] = ToB2(points[static_cast<std::size_t>(i)]);
    out.polygon.Set(corners, count);
    return out.polygon;
}

// Contacts keep the friction and restitution mixed when they began; a changed
// collider must refresh its own.
void RefreshContacts(b2Fixture& fixture) {
    for (b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        // The list belongs to the body and includes contacts of its other fixtures, which are
        // skipped. The fixture can be on either side of a contact.
        if (contact.GetFixtureA() != &fixture && contact.GetFixtureB() != &fixture) continue;
        contact.ResetFriction();
        contact.ResetRestitution();
    }
}

}  // namespace

void Impl::CreateFixture(std::uint32_t colliderIndex, ColliderSlot& slot) {
    BodySlot* body = BodySlotOf(slot.body);
    if (!body || slot.fixture) return;
    B2Shapes shapes;
    b2FixtureDef def;
    def.shape = &BuildShape(slot.def.shape, shapes);
    def.density = Surface(slot.def.density, kDensest);
    def.friction = Surface(slot.def.friction, kFarthest);
    def.restitution = Surface(slot.def.restitution, kFarthest);
    def.isSensor = slot.def.isTrigger;
    def.filter.categoryBits = slot.def.categoryBits;
    def.filter.maskBits = slot.def.maskBits;
    def.userData.pointer = colliderIndex;
    slot.fixture = body->body->CreateFixture(&def);
    ApplyMass(*body);
}

void Impl::DestroyFixture(ColliderSlot& slot) {
    BodySlot* body = BodySlotOf(slot.body);
    if (!body || !slot.fixture) return;
    body->body->DestroyFixture(slot.fixture);
    // A null fixture is the mark of a switched-off collider; the setters test it before touching
    // Box2D.
    slot.fixture = nullptr;
    ApplyMass(*body);
}

ColliderHandle PhysicsWorld::AddCollider(BodyHandle bodyHandle, const ColliderDef& def) {
    BodySlot* body = impl->BodySlotOf(bodyHandle);
    if (!body) return {};
    // The shape is checked before anything is stored, so a degenerate one yields a null handle and
    // leaves no slot behind.
    auto shape = Usable(def.shape);
    if (!shape) return {};
    ColliderSlot slot;
    slot.body = bodyHandle;
    slot.def = def;
    slot.def.shape = std::move(*shape);
    const auto key = impl->colliders.Insert(std::move(slot));
    body->colliderIndices.push_back(key.index);
    // The slot is fetched from the table again because the local one has been moved from. A
    // collider that starts switched off gets its slot and handle but no fixture.
    if (def.enabled) impl->CreateFixture(key.index, *impl->colliders.At(key.index));
    return {key.index, key.generation};
}

void PhysicsWorld::RemoveCollider(ColliderHandle handle) {
    ColliderSlot* slot = impl->ColliderSlotOf(handle);
    if (!slot) return;
    // Destroying the fixture ends its contacts, and the recorder looks up the collider's slot for
    // those events, so the slot is erased last.
    impl->DestroyFixture(*slot);
    if (BodySlot* body = impl->BodySlotOf(slot->body)) {
        std::erase(body->colliderIndices, handle.index);
    }
    impl->colliders.Erase(handle.index);
}

bool PhysicsWorld::IsValid(ColliderHandle handle) const {
    return impl->ColliderSlotOf(handle) != nullptr;
}

BodyHandle PhysicsWorld::BodyOf(ColliderHandle handle) const {
    const ColliderSlot* slot = impl->ColliderSlotOf(handle);
    return slot ? slot->body : BodyHandle{};
}

std::vector<ColliderHandle> PhysicsWorld::CollidersOf(BodyHandle handle) const {
    std::vector<ColliderHandle> result;
    const BodySlot* body = impl->bodies.Find(handle.index, handle.generation);
    if (!body) return result;
    // Switched-off colliders are listed too, since their indices stay with the body. KeyAt
    // supplies the generation that makes an index a full handle.
    for (const std::uint32_t index : body->colliderIndices) {
        const auto key = impl->colliders.KeyAt(index);
        result.push_back({key.index, key.generation});
    }
    return result;
}

ColliderShape PhysicsWorld::Shape(ColliderHandle handle) const {
    const ColliderSlot* slot = impl->ColliderSlotOf(handle);
    return slot ? slot->def.shape : ColliderShape{};
}

void PhysicsWorld::SetColliderEnabled(ColliderHandle handle, bool enabled) {
    ColliderSlot* slot = impl->ColliderSlotOf(handle);
    // Asking for the current state returns early, so it neither rebuilds a fixture nor ends its
    // contacts.
    if (!slot || slot->def.enabled == enabled) return;
    slot->def.enabled = enabled;
    if (enabled) {
        impl->CreateFixture(handle.index, *slot);
    } else {
        impl->DestroyFixture(*slot);
    }
}

void PhysicsWorld::SetTrigger(ColliderHandle handle, bool trigger) {
    ColliderSlot* slot = impl->ColliderSlotOf(handle);
    if (!slot) return;
    // The slot is updated even without a fixture; CreateFixture reads the value when the collider
    // is switched on.
    slot->def.isTrigger = trigger;
    if (slot->fixture) slot->fixture->SetSensor(trigger);
}

void PhysicsWorld::SetFriction(ColliderHandle handle, float friction) {
    ColliderSlot* slot = impl->ColliderSlotOf(handle);
    if (!slot) return;
    slot->def.friction = friction;
    if (!slot->fixture) return;
    slot->fixture->SetFriction(friction);
    // SetFriction on the fixture affects only contacts that begin later; those already touching
    // need the refresh.
    RefreshContacts(*slot->fixture);
}

void PhysicsWorld::SetRestitution(ColliderHandle handle, float restitution) {
    ColliderSlot* slot = impl->ColliderSlotOf(handle);
    if (!slot) return;
    slot->def.restitution = restitution;
    if (!slot->fixture) return;
    slot->fixture->SetRestitution(restitution);
    RefreshContacts(*slot->fixture);
}

bool PhysicsWorld::ColliderContainsPoint(ColliderHandle handle, glm::vec2 worldPoint) const {
    const ColliderSlot* slot = impl->ColliderSlotOf(handle);
    // A switched-off collider has no fixture and so contains no point.
    return slot && slot->fixture && slot->fixture->TestPoint(ToB2(worldPoint));
}

}  // namespace ff
