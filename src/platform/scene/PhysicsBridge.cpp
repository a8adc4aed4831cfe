/*
 * Keeps a Box2D physics world in line with the scene and carries the results back. Step runs in a
 * fixed order: Sync creates, updates or drops bodies to match the objects, the world steps,
 * WriteBack moves the objects to where their bodies went, and Report turns contact events into
 * enters and exits for pairs of bodies. Each body has a BodyRecord under an id that is also the
 * body's user tag, which is how hits and contacts lead back to objects. The queries run Sync first
 * without stepping, so they can create and remove bodies as well.
 */
#include "platform/scene/PhysicsBridge.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <variant>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/Runtime.h"

namespace ff {
namespace {

// Where an object or a body stands in the plane; compared exactly, since a
// pose the bridge read back is the same bits until code moves the object.
struct Pose {
    glm::vec2 position{0.0f};
    float angle = 0.0f;  // radians, anticlockwise
    bool operator==(const Pose&) const = default;
};

// Leaves out z, which WriteBack later keeps, and turns degrees into radians, the unit of the
// bodies.
Pose PoseOf(const SceneObject& object) {
    const glm::vec3 p = object.Position();
    return {{p.x, p.y}, glm::radians(object.RotationDegrees())};
}

// Brings an angle to the nearest equal one within half a turn of 0, so a turn of 350 degrees
// becomes -10 and a driven body takes the short way round.
float WrapAngle(float radians) {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    return radians - kTurn * std::round(radians / kTurn);
}

// The body settings a Rigidbody2D asks for; a static collider's are the defaults.
struct BodySettings {
    BodyType type = BodyType::Static;
    float gravityScale = 1.0f;
    float mass = 0.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    bool fixedRotation = false;
    bool operator==(const BodySettings&) const = default;
};

BodyType ToBodyType(Rigidbody2D::Type type) {
    switch (type) {
        case Rigidbody2D::Type::Dynamic:
            return BodyType::Dynamic;
        case Rigidbody2D::Type::Kinematic:
            return BodyType::Kinematic;
        case Rigidbody2D::Type::Static:
            break;
    }
    return BodyType::Static;
}

BodySettings SettingsOf(const Rigidbody2D* part) {
    if (!part) return {};
    return {ToBodyType(part->bodyType), part->gravityScale,   part->mass,
            part->linearDamping,        part->angularDamping, part->fixedRotation};
}

bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    // Past this test both hold the same alternative, so the std::get calls on `b` cannot throw. A
    // new kind of shape needs its own branch, as the last line takes anything left for a polygon.
    if (a.index() != b.index()) return false;
    if (const auto* circle = std::get_if<CircleShape>(&a)) {
        const auto& other = std::get<CircleShape>(b);
        return circle->radius == other.radius && circle->offset == other.offset;
    }
    if (const auto* box = std::get_if<BoxShape>(&a)) {
        const auto& other = std::get<BoxShape>(b);
        return box->size == other.size && box->offset == other.offset && box->angle == other.angle;
    }
    return std::get<PolygonShape>(a).points == std::get<PolygonShape>(b).points;
}

// The user tag is left out: it is the id of the body, the same for all colliders of one record.
bool SameCollider(const ColliderDef& a, const ColliderDef& b) {
    return SameShape(a.shape, b.shape) && a.density == b.density && a.friction == b.friction &&
           a.restitution == b.restitution && a.isTrigger == b.isTrigger && a.enabled == b.enabled;
}

// The 2D part of an object's local matrix: its turn about the view axis, scale and shift.
glm::mat3 Flat(const glm::mat4& m) {
    // glm matrices are column-major: columns 0 and 1 hold the turned and scaled axes, column 3 the
    // shift, which becomes the last column of the 2D matrix.
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f),
                     glm::vec3(m[3].x, m[3].y, 1.0f));
}

// Scale alone, without turn or shift, because the body itself carries those and has no scale.
glm::mat3 ScaleOf(const SceneObject& object) {
    const glm::vec3 s = object.LossyScale();
    return glm::mat3(glm::vec3(s.x, 0.0f, 0.0f), glm::vec3(0.0f, s.y, 0.0f),
                     glm::vec3(0.0f, 0.0f, 1.0f));
}

// A collider as the world should hold it, and the part it was made from.
struct WantedCollider {
    const Collider2D* part = nullptr;
    SceneObject* holder = nullptr;  // watched only once a fixture is made of it
    ColliderDef def;
};

struct Fixture {
    const Collider2D* part = nullptr;  // only compared, never followed
    ObjectRef holder;
    ColliderDef def;
    ColliderHandle handle;  // null when the shape has no area (a scale of 0)
};

struct BodyRecord {
    ObjectRef object;
    BodyHandle body;
    bool rigid = false;  // made for a Rigidbody2D, not a static collider
    BodySettings applied;
    bool simulated = true;
    std::vector<Fixture> fixtures;
    // The object's pose when it and the body last agreed, and the body's then.
    Pose objectPose;
    Pose bodyPose;
    // A kinematic body's own velocity while the step drives it to a pose set by code.
    std::optional<std::pair<glm::vec2, float>> heldVelocity;
    // The number of the last Sync that matched this body to its object; a record that lags behind
    // is removed at the end of the Sync.
    long seenInPass = 0;
};

// Two bodies touching, counted over their collider pairs so that an object
// hears of a contact once however many of its colliders touch.
struct PairKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool trigger = false;
    bool operator==(const PairKey&) const = default;
};

struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const noexcept {
        return std::hash<std::uint64_t>{}(k.low * 0x9E3779B97F4A7C15ull ^ k.high) ^
               static_cast<std::size_t>(k.trigger);
    }
};

PairKey KeyOf(const ContactEvent& e) {
    // Ordering the tags gives one key whichever body comes first: 7 with 3 and 3 with 7 both
    // become (3, 7). Trigger contacts are counted apart from solid ones.
    return {std::min(e.a.bodyTag, e.b.bodyTag), std::max(e.a.bodyTag, e.b.bodyTag), e.isTrigger};
}

struct Delivery {
    ObjectRef target;
    Collision collision;
    bool enter = true;
};

}  // namespace

struct PhysicsBridge::Impl {
    Impl(Runtime& runtime, float timeStep) : runtime(runtime), world(SettingsFor(timeStep)) {}

    static PhysicsSettings SettingsFor(float timeStep) {
        PhysicsSettings s;
        s.gravity = {0.0f, -9.81f};
        s.timeStep = timeStep;
        return s;
    }

    // --- Records ---------------------------------------------------------------
    BodyRecord* Find(const SceneObject& object, std::uint64_t* idOut = nullptr);
    BodyRecord& Create(SceneObject& object, Rigidbody2D* part, bool active);
    void Remove(std::uint64_t id);
    ObjectRef ObjectFor(std::uint64_t id) const;
    ObjectRef HolderOf(std::uint64_t id, ColliderHandle collider) const;

    // --- Matching objects and bodies -------------------------------------------
    void Sync(bool stepping);
    void Visit(SceneObject& object, bool parentActive, bool underBody, bool stepping);
    void MatchSettings(BodyRecord& record, Rigidbody2D* part, bool active);
    void MatchColliders(BodyRecord& record, SceneObject& object, std::uint64_t id);
    void MatchPose(BodyRecord& record, const SceneObject& object, bool stepping);
    void ApplyForces(BodyRecord& record, Rigidbody2D& part);
    void WriteBack();

    // --- Collisions ------------------------------------------------------------
    void Report();
    void Deliver(const ContactEvent& event, bool enter, std::vector<Delivery>& out) const;

    Runtime& runtime;
    PhysicsWorld world;
    // `records` holds the state by id and `ids` finds the id by address. An address can be reused
    // by a new object, so lookups go through Find, which checks for that.
    std::unordered_map<std::uint64_t, BodyRecord> records;
    std::unordered_map<const SceneObject*, std::uint64_t> ids;
    // Objects whose bodies were dropped since the last report, so that the contacts
    // those bodies ended still name them (as empty handles once they are destroyed).
    std::unordered_map<std::uint64_t, ObjectRef> departed;
    // How many collider pairs touch for each pair of bodies; Report removes an entry that is down
    // to 0.
    std::unordered_map<PairKey, int, PairKeyHash> touching;
    std::vector<ContactEvent> events;
    // Reused on every step: the colliders rarely change, so matching makes no list.
    std::vector<WantedCollider> wantedColliders;
    // Starts at 1 because a `bodyId` of 0 stands for no body. Ids are not reused, so a late
    // contact can't name a newer body.
    std::uint64_t nextId = 1;
    long pass = 0;
};

// ---- records ------------------------------------------------------------------

BodyRecord* PhysicsBridge::Impl::Find(const SceneObject& object, std::uint64_t* idOut) {
    // More than a lookup: a stale entry and its body are removed on the way. `idOut` is written
    // only on success.
    auto it = ids.find(&object);
    if (it == ids.end()) return nullptr;
    auto record = records.find(it->second);
    // The address may belong to a newer object than the one the body was made for.
    if (record == records.end() || record->second.object.get() != &object) {
        const std::uint64_t stale = it->second;
        // Erased here because Remove finds the entry through the live object, which may be gone.
        ids.erase(it);
        Remove(stale);
        return nullptr;
    }
    if (idOut) *idOut = it->second;
    return &record->second;
}

BodyRecord& PhysicsBridge::Impl::Create(SceneObject& object, Rigidbody2D* part, bool active) {
    const std::uint64_t id = nextId++;
    BodyRecord& record = records[id];
    ids[&object] = id;
    record.object = object.Ref();
    record.rigid = part != nullptr;
    record.applied = SettingsOf(part);
    record.simulated = active && (!part || part->simulated);
    record.objectPose = record.bodyPose = PoseOf(object);

    BodyDef def;
    def.type = record.applied.type;
    def.position = record.objectPose.position;
    def.angle = record.objectPose.angle;
    def.gravityScale = record.applied.gravityScale;
    def.linearDamping = record.applied.linearDamping;
    def.angularDamping = record.applied.angularDamping;
    def.fixedRotation = record.applied.fixedRotation;
    def.simulated = record.simulated;
    def.userTag = id;
    if (part) {
        // A velocity set by code before the body existed wins over the part's initial one.
        def.linearVelocity = part->pending.velocity.value_or(part->initialVelocity);
        def.angularVelocity = part->pending.angularVelocity.value_or(0.0f);
    }
    record.body = world.CreateBody(def);
    if (record.applied.mass > 0.0f) world.SetMass(record.body, record.applied.mass);
    MatchColliders(record, object, id);
    if (part) {
        // The impulse needs the colliders' mass, so it comes last.
        if (part->pending.impulse != glm::vec2(0.0f))
            world.AddImpulse(record.body, part->pending.impulse);
        // Used up now, so a body made anew later doesn't get them a second time. Force and torque
        // stay pending for ApplyForces.
        part->pending.velocity.reset();
        part->pending.angularVelocity.reset();
        part->pending.impulse = glm::vec2(0.0f);
        part->bodyId = id;
    }
    return record;
}

void PhysicsBridge::Impl::Remove(std::uint64_t id) {
    auto it = records.find(id);
    if (it == records.end()) return;
    // Box2D reports the ended contacts now; they are delivered after the next step.
    world.DestroyBody(it->second.body);
    // Copied, as the record is erased below, and kept in `departed` so that Report can still name
    // the object in the contacts this ends.
    const ObjectRef object = it->second.object;
    departed[id] = object;
    if (object) {
        // Both links are cleared only if they still point to this id; a newer body of the same
        // object must keep its own.
        if (auto found = ids.find(object.get()); found != ids.end() && found->second == id)
            ids.erase(found);
        if (auto* part = object->Get<Rigidbody2D>(); part && part->bodyId == id) part->bodyId = 0;
    }
    records.erase(it);
}

ObjectRef PhysicsBridge::Impl::ObjectFor(std::uint64_t id) const {
    if (auto it = records.find(id); it != records.end()) return it->second.object;
    if (auto it = departed.find(id); it != departed.end()) return it->second;
    return nullptr;
}

// Names the object that carries the collider, which may be a child of the body's object. Queries
// use this, while contacts go through ObjectFor and name the body's object.
ObjectRef PhysicsBridge::Impl::HolderOf(std::uint64_t id, ColliderHandle collider) const {
    auto it = records.find(id);
    if (it == records.end()) return nullptr;
    for (const Fixture& fixture : it->second.fixtures)
        if (fixture.handle == collider) return fixture.holder;
    return it->second.object;
}

// ---- matching objects and bodies ----------------------------------------------

void PhysicsBridge::Impl::Sync(bool stepping) {
    ++pass;
    const std::vector<SceneObject*> roots = runtime.Roots();
    for (SceneObject* root : roots) Visit(*root, true, false, stepping);
    // Bodies whose objects left the scene without being destroyed by the runtime.
    std::vector<std::uint64_t> gone;
    for (const auto& [id, record] : records)
        if (record.seenInPass != pass) gone.push_back(id);
    for (const std::uint64_t id : gone) Remove(id);
}

void PhysicsBridge::Impl::Visit(SceneObject& object, bool parentActive, bool underBody,
                                bool stepping) {
    // The subtree goes unvisited too, so the bodies in it stay unseen and Sync removes them.
    if (object.IsDestroyed()) return;
    const bool active = parentActive && object.ActiveSelf();
    // Most objects have neither part; they are passed by without a lookup.
    const bool physical = object.HasPhysics();
    Rigidbody2D* part = physical ? object.Get<Rigidbody2D>() : nullptr;
    // A collider below a Rigidbody2D belongs to that body, where Gather picks it up; elsewhere it
    // gets a static body of its own.
    const bool wantsBody = part || (physical && !underBody && object.Get<Collider2D>());
    std::uint64_t id = 0;
    // An object that lost its last physics part isn't looked up; its record stays unseen and is
    // removed at the end of Sync.
    BodyRecord* record = physical ? Find(object, &id) : nullptr;
    // A record made for a static collider is not turned into one for a Rigidbody2D, nor the
    // reverse; the body is replaced.
    if (record && (!wantsBody || record->rigid != (part != nullptr))) {
        Remove(id);
        record = nullptr;
    }
    // Inactive objects get no new body here, but one that exists stays, switched out of the
    // simulation.
    if (wantsBody && (record || active)) {
        if (!record) {
            record = &Create(object, part, active);
        } else {
            MatchSettings(*record, part, active);
            MatchColliders(*record, object, id);
            MatchPose(*record, object, stepping);
        }
        // Forces wait for a real step; a query's matching leaves them be.
        if (part && stepping) ApplyForces(*record, *part);
        record->seenInPass = pass;
    }
    for (SceneObject* child : object.Children())
        Visit(*child, active, underBody || part != nullptr, stepping);
}

void PhysicsBridge::Impl::MatchSettings(BodyRecord& record, Rigidbody2D* part, bool active) {
    const BodySettings wanted = SettingsOf(part);
    const BodySettings was = record.applied;
    if (wanted != was) {
        const BodyHandle body = record.body;
        // The type goes first and the mass last, since Box2D works the mass out anew when the type
        // changes; that is why a change of type alone also sets the mass again.
        if (wanted.type != was.type) world.SetType(body, wanted.type);
        if (wanted.gravityScale != was.gravityScale)
            world.SetGravityScale(body, wanted.gravityScale);
        if (wanted.linearDamping != was.linearDamping)
            world.SetLinearDamping(body, wanted.linearDamping);
        if (wanted.angularDamping != was.angularDamping)
            world.SetAngularDamping(body, wanted.angularDamping);
        if (wanted.fixedRotation != was.fixedRotation)
            world.SetFixedRotation(body, wanted.fixedRotation);
        if (wanted.mass != was.mass || wanted.type != was.type) world.SetMass(body, wanted.mass);
        record.applied = wanted;
    }
    const bool simulated = active && (!part || part->simulated);
    if (simulated != record.simulated) {
        world.SetSimulated(record.body, simulated);
        if (simulated) world.SetAwake(record.body, true);
        record.simulated = simulated;
    }
}

namespace {

// The colliders of a body: those on its object and, for a Rigidbody2D, on the
// objects under it down to the next one with a Rigidbody2D of its own.
void Gather(SceneObject& holder, const glm::mat3& toBody, bool switchedOn, std::uint64_t id,
            std::vector<WantedCollider>& out, bool descend) {
    for (auto* part : holder.GetAll<Collider2D>()) {
        WantedCollider& wanted = out.emplace_back();
        wanted.part = part;
        wanted.holder = &holder;
        // The shape is stored in the body's space with the scale already applied, so a change of
        // scale shows up as a changed shape and the collider is replaced.
        wanted.def.shape = part->BodyShape(toBody);
        wanted.def.density = part->density;
        wanted.def.friction = part->friction;
        wanted.def.restitution = part->restitution;
        wanted.def.isTrigger = part->isTrigger;
        wanted.def.enabled = part->enabled && switchedOn;
        wanted.def.userTag = id;
    }
    if (!descend) return;
    for (SceneObject* child : holder.Children()) {
        if (child->IsDestroyed() || child->Get<Rigidbody2D>()) continue;
        // Applies the child's own matrix first, then those above it: under a scale of 2, a child
        // shifted by 3 has its colliders around 6.
        Gather(*child, toBody * Flat(child->LocalMatrix()), switchedOn && child->ActiveSelf(), id,
               out, true);
    }
}

}  // namespace

void PhysicsBridge::Impl::MatchColliders(BodyRecord& record, SceneObject& object,
                                         std::uint64_t id) {
    std::vector<WantedCollider>& wanted = wantedColliders;
    wanted.clear();
    Gather(object, ScaleOf(object), true, id, wanted, record.rigid);
    const bool same = wanted.size() == record.fixtures.size() &&
                      std::equal(wanted.begin(), wanted.end(), record.fixtures.begin(),
                                 [](const WantedCollider& w, const Fixture& f) {
                                     return w.part == f.part && SameCollider(w.def, f.def);
                                 });
    if (same) return;
    std::vector<Fixture> kept;
    std::vector<bool> used(record.fixtures.size(), false);
    for (WantedCollider& w : wanted) {
        auto match =
            std::find_if(record.fixtures.begin(), record.fixtures.end(), [&](const Fixture& f) {
                return !used[static_cast<std::size_t>(&f - record.fixtures.data())] &&
                       f.part == w.part && SameCollider(f.def, w.def);
            });
        if (match != record.fixtures.end()) {
            used[static_cast<std::size_t>(match - record.fixtures.begin())] = true;
            // An unchanged collider keeps its handle and stays in the world, so its contacts go on
            // without an end and a new begin.
            kept.push_back(*match);
        } else {
            // A new or altered collider waits with a null handle until the old ones have been
            // removed.
            kept.push_back({w.part, w.holder->Ref(), w.def, ColliderHandle{}});
        }
    }
    for (std::size_t i = 0; i < record.fixtures.size(); ++i)
        if (!used[i]) world.RemoveCollider(record.fixtures[i].handle);
    for (Fixture& fixture : kept)
        if (fixture.handle.IsNull()) fixture.handle = world.AddCollider(record.body, fixture.def);
    record.fixtures = std::move(kept);
}

void PhysicsBridge::Impl::MatchPose(BodyRecord& record, const SceneObject& object, bool stepping) {
    const Pose now = PoseOf(object);
    // Compared with the object's pose at the last agreement, not with the body's, so motion from
    // physics is not mistaken for a move by code.
    if (now == record.objectPose) return;
    record.objectPose = now;
    const BodyHandle body = record.body;
    if (stepping && record.simulated && record.applied.type == BodyType::Kinematic) {
        // Moved by code or a tween: the step carries it there at the speed that
        // takes, so what stands in the way is pushed rather than overlapped.
        if (!record.heldVelocity)
            record.heldVelocity = {world.LinearVelocity(body), world.AngularVelocity(body)};
        const float dt = world.TimeStep();
        // With a step of 0.02 s, a shift of 0.1 needs 5 units per second. `bodyPose` stays old, so
        // WriteBack sees the motion; it also restores the held velocity.
        world.SetLinearVelocity(body, (now.position - world.Position(body)) / dt);
        world.SetAngularVelocity(body, WrapAngle(now.angle - world.Angle(body)) / dt);
        return;
    }
    // Bodies of the other types, and kinematic ones outside a step, are placed there at once.
    world.SetTransform(body, now.position, now.angle);
    record.bodyPose = now;
}

void PhysicsBridge::Impl::ApplyForces(BodyRecord& record, Rigidbody2D& part) {
    auto& pending = part.pending;
    if (pending.force != glm::vec2(0.0f)) world.AddForce(record.body, pending.force);
    if (pending.torque != 0.0f) world.AddTorque(record.body, pending.torque);
    // Cleared even when the body is not simulated, so a force counts for one step and must be set
    // again to last.
    pending.force = glm::vec2(0.0f);
    pending.torque = 0.0f;
}

void PhysicsBridge::Impl::WriteBack() {
    for (auto& [id, record] : records) {
        // Restored before the checks below, so that the drive velocity can't outlast the step.
        if (record.heldVelocity) {
            world.SetLinearVelocity(record.body, record.heldVelocity->first);
            world.SetAngularVelocity(record.body, record.heldVelocity->second);
            record.heldVelocity.reset();
        }
        if (!record.simulated || record.applied.type == BodyType::Static) continue;
        const Pose body{world.Position(record.body), world.Angle(record.body)};
        if (body == record.bodyPose) continue;
        record.bodyPose = body;
        SceneObject* object = record.object.get();
        if (!object) continue;
        object->SetPosition({body.position, object->Position().z});
        object->SetRotation(glm::angleAxis(body.angle, glm::vec3(0.0f, 0.0f, 1.0f)));
        // Read back from the object, since passing through its transform may change the last bits;
        // storing the body's pose could look like a move by code at the next Sync.
        record.objectPose = PoseOf(*object);
    }
}

// ---- collisions ---------------------------------------------------------------

void PhysicsBridge::Impl::Deliver(const ContactEvent& event, bool enter,
                                  std::vector<Delivery>& out) const {
    const ObjectRef a = ObjectFor(event.a.bodyTag);
    const ObjectRef b = ObjectFor(event.b.bodyTag);
    auto collisionFor = [&](const ContactEvent& seen, const ObjectRef& other) {
        Collision c;
        c.other = other;
        if (enter) c.contacts.assign(seen.Points().begin(), seen.Points().end());
        c.normal = seen.normal;
        c.relativeVelocity = seen.relativeVelocity;
        c.trigger = seen.isTrigger;
        return c;
    };
    // Each side gets its own view, `b` with the event flipped. `other` may be empty if that object
    // is gone.
    if (a) out.push_back({a, collisionFor(event, b), enter});
    if (b) out.push_back({b, collisionFor(event.Flipped(), a), enter});
}

// Counts collider pairs and tells objects about changes from none to some or back. Two colliders
// of a crate landing on the floor take the count from 0 to 2 and give one enter; the exit comes
// when the second lifts. A touch that begins and ends within one step gives neither.
void PhysicsBridge::Impl::Report() {
    world.TakeContactEvents(events);
    struct Change {
        PairKey key;
        int before = 0;
        const ContactEvent* began = nullptr;
        const ContactEvent* ended = nullptr;
    };
    std::vector<Change> changes;
    for (const ContactEvent& event : events) {
        const PairKey key = KeyOf(event);
        auto change = std::find_if(changes.begin(), changes.end(),
                                   [&](const Change& c) { return c.key == key; });
        int& count = touching[key];
        if (change == changes.end()) change = changes.insert(changes.end(), Change{key, count});
        if (event.phase == ContactPhase::Begin) {
            ++count;
            if (!change->began) change->began = &event;
        } else {
            count = std::max(count - 1, 0);
            change->ended = &event;
        }
    }
    std::vector<Delivery> deliveries;
    for (const Change& change : changes) {
        const int after = touching[change.key];
        if (after == 0) touching.erase(change.key);
        // Going from 0 to more takes at least one begin, and going down to 0 at least one end, so
        // the pointer used is set.
        if (change.before == 0 && after > 0) Deliver(*change.began, true, deliveries);
        if (change.before > 0 && after == 0) Deliver(*change.ended, false, deliveries);
    }
    // Behaviours may destroy objects or change bodies from here on.
    departed.clear();
    // `departed` is cleared ahead of this loop because behaviours may drop bodies during it, and
    // those must still be named in the next report. A target destroyed by an earlier delivery is
    // passed over.
    for (const Delivery& delivery : deliveries)
        if (SceneObject* target = delivery.target.get())
            runtime.SendCollision(Runtime::EngineKey{}, *target, delivery.collision,
                                  delivery.enter);
}

// ---- the bridge ---------------------------------------------------------------

PhysicsBridge::PhysicsBridge(Runtime& runtime)
    : impl(std::make_unique<Impl>(runtime, static_cast<float>(Runtime::kFixedStep))) {}
PhysicsBridge::~PhysicsBridge() = default;

void PhysicsBridge::Step(double seconds) {
    // Zero or less keeps the time step already set.
    if (seconds > 0.0) impl->world.SetTimeStep(static_cast<float>(seconds));
    impl->Sync(true);
    impl->world.Step();
    impl->WriteBack();
    impl->Report();
}

glm::vec2 PhysicsBridge::Gravity() const {
    return impl->world.Gravity();
}
void PhysicsBridge::SetGravity(glm::vec2 g) {
    impl->world.SetGravity(g);
}

// The contacts this ends are still delivered at the next Step. If the object stays active in the
// scene with its parts, the next Sync makes a new body.
void PhysicsBridge::Forget(SceneObject& object) {
    std::uint64_t id = 0;
    if (impl->Find(object, &id)) impl->Remove(id);
}

// Makes the body on demand, so code can use it before the first step, even on an inactive object.
// An existing body gets its settings matched here, but not its pose or colliders. A part without
// an owner, or on a destroyed object, gives a null handle.
BodyHandle PhysicsBridge::BodyFor(const Rigidbody2D& part) {
    if (!part.HasOwner()) return {};
    SceneObject& object = part.Object();
    if (object.IsDestroyed()) return {};
    Rigidbody2D* own = object.Get<Rigidbody2D>();
    const bool active = object.ActiveInHierarchy();
    std::uint64_t id = 0;
    BodyRecord* record = impl->Find(object, &id);
    // The Rigidbody2D was added after a static body had been made for the collider.
    if (record && !record->rigid) {
        impl->Remove(id);
        record = nullptr;
    }
    if (!record) return impl->Create(object, own, active).body;
    impl->MatchSettings(*record, own, active);
    return record->body;
}

BodyHandle PhysicsBridge::BodyOf(const SceneObject& object) const {
    const BodyRecord* record = impl->Find(object);
    return record ? record->body : BodyHandle{};
}

PhysicsWorld& PhysicsBridge::World() {
    return impl->world;
}
const PhysicsWorld& PhysicsBridge::World() const {
    return impl->world;
}

std::vector<ObjectRef> PhysicsBridge::OverlapPoint(glm::vec2 point) const {
    // Objects added or moved since the last step are found where they are now.
    impl->Sync(false);
    std::vector<ObjectRef> found;
    for (const PointHit& hit : impl->world.OverlapPoint(point)) {
        ObjectRef object = impl->HolderOf(hit.bodyTag, hit.collider);
        if (!object) continue;
        // An object with two colliders under the point is listed once, in the order of the hits.
        if (std::find(found.begin(), found.end(), object) == found.end()) found.push_back(object);
    }
    return found;
}

// The first hit whose object still exists wins, in the order RaycastAll gives them. `hit` is left
// untouched when nothing is found.
bool PhysicsBridge::Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                            RayHit& hit) const {
    impl->Sync(false);
    for (const RaycastHit& h : impl->world.RaycastAll(origin, direction, maxDistance)) {
        ObjectRef object = impl->HolderOf(h.bodyTag, h.collider);
        if (!object) continue;
        hit = {object, h.point, h.normal, h.distance};
        return true;
    }
    return false;
}

}  // namespace ff
