/*
 * Keeps one node of the scene tree: its place among parents and children, its local transform and
 * its components. Only local position, rotation and scale are stored, so world values are worked
 * out by recursing up the parent chain on every call, and the setters convert back through the
 * parent. Attach sorts a new component into the lookup index that the typed getters search.
 * Changes to activity, roots and components are reported to the world.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"

namespace ff {

Runtime& Component::GetRuntime() const {
    return owner->GetRuntime();
}

ObjectWorld& Component::World() const {
    return owner->World();
}

SceneObject::SceneObject(ObjectWorld::EngineKey, ObjectWorld& world, ObjectId id, std::string name)
    : world(world), id(id), name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

// A single inactive ancestor is enough for false, while the destroyed flag is read on this object
// alone.
bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return !destroyed;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    world.NotifyActiveChanged(ObjectWorld::EngineKey{});
}

void SceneObject::Attach(std::unique_ptr<Component> component,
                         std::span<const ComponentTypeId> lineage, Behaviour* behaviour) {
    // The owner is set first because the component reaches its world and runtime through it.
    component->owner = this;
    if (behaviour) behaviourList.push_back(behaviour);
    for (ComponentTypeId type : lineage) {
        const Entry entry{type, component.get()};
        // Inserting at the upper bound keeps the index sorted by type and, within a type, in the
        // order added. With entries A1, A2, B1, a new A3 goes between A2 and B1, so Get still
        // returns A1. The raw pointers stay good when the unique_ptr moves into the list, since
        // the component itself does not move.
        index.insert(std::upper_bound(index.begin(), index.end(), entry, EntryBefore{}), entry);
    }
    auto is = [&lineage](ComponentTypeId type) {
        return std::find(lineage.begin(), lineage.end(), type) != lineage.end();
    };
    if (is(ComponentTypeOf<ParticleSystem>()) || is(ComponentTypeOf<FrameAnimation>()))
        hasEffects = true;
    const bool physical = is(ComponentTypeOf<Collider2D>()) || is(ComponentTypeOf<Rigidbody2D>());
    if (physical) hasPhysics = true;
    if (is(ComponentTypeOf<SpriteRenderer>()) || is(ComponentTypeOf<ParticleSystem>()) ||
        is(ComponentTypeOf<UiElement>()))
        hasDrawing = true;
    components.push_back(std::move(component));
    world.NotifyAttached(ObjectWorld::EngineKey{}, physical);
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent) return;
    for (auto* p = newParent; p; p = p->parent)
        if (p == this) return;  // would make a cycle
    // World values depend on the parent chain, so they must be read before the parent changes.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();

    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        world.NotifyLeftRoots(ObjectWorld::EngineKey{}, *this);
    }
    parent = newParent;
    // Activity is inherited, so a new parent can switch this whole subtree on or off without its
    // own flags changing.
    world.NotifyActiveChanged(ObjectWorld::EngineKey{});
    if (parent)
        parent->children.push_back(this);
    else
        world.NotifyBecameRoot(ObjectWorld::EngineKey{}, *this);

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale and keeps its sign: world scale 3 under a parent of
        // -2 gives 3 / 2 * -1 = -1.5, and -1.5 * -2 is 3 again. The two small constants keep a
        // zero parent scale from dividing by zero or giving a sign of 0.
        localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                     glm::sign(parentScale + glm::vec3(1e-12f));
    }
}

ObjectRef SceneObject::FindChild(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string head = nameOrPath.substr(0, slash);
    for (auto* child : children) {
        if (child->name != head) continue;
        if (slash == std::string::npos) return child;
        // Siblings may share a name: for "a/b", if the first "a" has no "b", the search goes on to
        // the next "a".
        if (auto found = child->FindChild(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

ObjectRef SceneObject::FindInSubtree(const std::string& childName) const {
    for (auto* child : children) {
        // A child is tested before its descendants, and those before its next sibling.
        if (child->name == childName) return child;
        if (auto found = child->FindInSubtree(childName)) return found;
    }
    return nullptr;
}

glm::mat4 SceneObject::LocalMatrix() const {
    // Read right to left, a point is scaled, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 SceneObject::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 SceneObject::Position() const {
    if (!parent) return localPosition;
    return glm::vec3(parent->WorldMatrix() * glm::vec4(localPosition, 1.0f));
}

void SceneObject::SetPosition(const glm::vec3& world) {
    if (!parent) {
        localPosition = world;
        return;
    }
    localPosition = glm::vec3(glm::inverse(parent->WorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(const glm::quat& world) {
    // Normalizing keeps rounding in the product from building up over repeated calls.
    localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * world) : world;
}

// Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child turned 90
// degrees about z reports (2, 1, 1), though WorldMatrix stretches it along its own y.
glm::vec3 SceneObject::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

float SceneObject::RotationDegrees() const {
    // Doubling the half angle can give up to 360 either way, so it is wrapped into (-180, 180]. A
    // turn stored as z = 0.707, w = -0.707 gives 2 * 135 = 270, which becomes -90.
    glm::quat q = Rotation();
    // Angle about the view axis of a rotation that is (nearly) only about z.
    float angle = glm::degrees(2.0f * std::atan2(q.z, q.w));
    while (angle > 180.0f) angle -= 360.0f;
    while (angle <= -180.0f) angle += 360.0f;
    return angle;
}

}  // namespace ff
