// The point and ray tests of PhysicsWorld, on Box2D's broad phase.
#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace ff {
namespace {

using Impl = PhysicsWorld::Impl;

// The test goes one way: the collider's category against the filter's mask, with the collider's
// own maskBits ignored. Category 0x0002 passes mask 0x0006 but not 0x0005.
bool Passes(const b2Fixture& fixture, const QueryFilter& filter) {
    if (fixture.IsSensor() && !filter.includeTriggers) return false;
    return (fixture.GetFilterData().categoryBits & filter.maskBits) != 0;
}

// Fills in who was hit; the ray callback adds the point, normal, fraction and distance. Tags come
// from the slots.
RaycastHit HitOf(const Impl& impl, const b2Fixture& fixture) {
    RaycastHit hit;
    hit.collider = impl.HandleOf(fixture);
    hit.body = impl.HandleOf(*fixture.GetBody());
    if (const ColliderSlot* slot = impl.ColliderSlotOf(hit.collider)) {
        hit.colliderTag = slot->def.userTag;
    }
    if (const BodySlot* body = impl.bodies.Find(hit.body.index, hit.body.generation)) {
        hit.bodyTag = body->userTag;
    }
    return hit;
}

class PointQuery : public b2QueryCallback {
  public:
    PointQuery(const Impl& impl, glm::vec2 point, const QueryFilter& filter)
        : impl(impl), point(ToB2(point)), filter(filter) {}

    bool ReportFixture(b2Fixture* fixture) override {
        // The broad phase reports fixtures whose bounding box overlaps the query box, so the exact
        // shape test is still needed.
        if (Passes(*fixture, filter) && fixture->TestPoint(point)) {
            const RaycastHit hit = HitOf(impl, *fixture);
            hits.push_back({hit.body, hit.collider, hit.bodyTag, hit.colliderTag});
        }
        // True keeps the query going, so overlapping colliders are all collected.
        return true;
    }

    std::vector<PointHit> hits;

  private:
    const Impl& impl;
    b2Vec2 point;
    // Held by reference, so a query object must not outlive the filter of the call that made it.
    const QueryFilter& filter;
};

class RayQuery : public b2RayCastCallback {
  public:
    RayQuery(const Impl& impl, const QueryFilter& filter, float maxDistance, bool nearestOnly)
        : impl(impl), filter(filter), maxDistance(maxDistance), nearestOnly(nearestOnly) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Passes(*fixture, filter)) return -1.0f;  // ignore and go on
        RaycastHit hit = HitOf(impl, *fixture);
        hit.point = ToGlm(point);
        hit.normal = ToGlm(normal);
        hit.fraction = fraction;
        // The ray is cast over exactly maxDistance, so a fraction of 0.25 with maxDistance 20 is a
        // distance of 5.
        hit.distance = fraction * maxDistance;
        if (nearestOnly) {
            // Box2D reports hits in no particular order. Returning the fraction shortens the ray
            // to this hit, so a later report is no farther away and can replace it.
            hits.assign(1, hit);
            return fraction;  // only nearer hits from now on
        }
        hits.push_back(hit);
        return 1.0f;
    }

    std::vector<RaycastHit> hits;

  private:
    const Impl& impl;
    const QueryFilter& filter;
    float maxDistance;
    bool nearestOnly;
};

std::vector<PointHit> QueryPoint(const Impl& impl, glm::vec2 point, const QueryFilter& filter) {
    PointQuery query(impl, point, filter);
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    // Box2D queries by box, so the point is widened by a tiny margin; TestPoint has the final say
    // on what counts.
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    impl.world.QueryAABB(&query, box);
    // hits is a member of a local object, so it would be copied without the explicit move.
    return std::move(query.hits);
}

// Colliders the ray starts inside of: Box2D's ray test passes them by.
std::vector<RaycastHit> StartInside(const Impl& impl, glm::vec2 origin, glm::vec2 unitDirection,
                                    const QueryFilter& filter) {
    std::vector<RaycastHit> result;
    if (!filter.hitStartInside) return result;
    for (const PointHit& p : QueryPoint(impl, origin, filter)) {
        RaycastHit hit;
        hit.body = p.body;
        hit.collider = p.collider;
        hit.bodyTag = p.bodyTag;
        hit.colliderTag = p.colliderTag;
        hit.point = origin;
        // There is no surface to take a normal from, so it points back along the ray; with a zero
        // direction it is zero.
        hit.normal = -unitDirection;
        result.push_back(hit);
    }
    return result;
}

std::vector<RaycastHit> CastRay(const Impl& impl, glm::vec2 origin, glm::vec2 direction,
                                float maxDistance, const QueryFilter& filter, bool nearestOnly) {
    const float length = glm::length(direction);
    // A zero direction would divide by zero and give NaN, so it becomes a zero vector. Such a call
    // can still find colliders around the origin.
    const glm::vec2 unit = length > 0.0f ? direction / length : glm::vec2{0.0f};
    std::vector<RaycastHit> hits = StartInside(impl, origin, unit, filter);
    // Nothing can be nearer than a collider that already holds the origin, so the cast is skipped.
    // When several do, the first one reported is kept.
    if (nearestOnly && !hits.empty()) {
        hits.resize(1);
        return hits;
    }
    // Box2D requires a ray with some length. The negated test also stops a NaN distance.
    if (length <= 0.0f || !(maxDistance > 0.0f)) return hits;
    RayQuery query(impl, filter, maxDistance, nearestOnly);
    impl.world.RayCast(&query, ToB2(origin), ToB2(origin + unit * maxDistance));
    for (const RaycastHit& hit : query.hits) {
        // An origin right on an edge can count as inside and be hit by the ray as well; the entry
        // from StartInside is the one kept.
        const bool seen = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) {
            return h.collider == hit.collider;
        });
        if (!seen) hits.push_back(hit);
    }
    // Sorting is needed because the cast reports hits unordered. A stable sort keeps start-inside
    // entries ahead of ray hits with an equal fraction.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.fraction < b.fraction;
    });
    return hits;
}

}  // namespace

std::vector<PointHit> PhysicsWorld::OverlapPoint(glm::vec2 point, const QueryFilter& filter) const {
    return QueryPoint(*impl, point, filter);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction,
                                                float maxDistance,
                                                const QueryFilter& filter) const {
    // With nearestOnly set, CastRay returns at most one hit, so the front is the nearest.
    auto hits = CastRay(*impl, origin, direction, maxDistance, filter, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                 float maxDistance,
                                                 const QueryFilter& filter) const {
    return CastRay(*impl, origin, direction, maxDistance, filter, false);
}

}  // namespace ff
