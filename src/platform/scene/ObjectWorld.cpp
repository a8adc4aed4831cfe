/*
 * Owns the scene's objects in a table of slots and links them into trees by plain pointers. An
 * object is made detached, then joined to a parent or to the roots. Destroying takes it out of the
 * table at once and moves its memory to a graveyard, which is emptied when the outermost PassScope
 * closes or at an explicit call. The lists and the camera found by walking the tree are kept with
 * the structureVersion they were made at, and are made again once that number has moved on.
 */
#include "platform/scene/ObjectWorld.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/SceneObject.h"

namespace ff {

ObjectWorld::PassScope::PassScope(ObjectWorld& world) : world(world) {
    ++world.passDepth;
}

ObjectWorld::PassScope::~PassScope() {
    // Scopes nest: a destroy inside a running pass takes the depth from 1 to 2 and back, which
    // frees nothing until the pass itself ends.
    if (--world.passDepth == 0) world.Free();
}

ObjectWorld::ObjectWorld(Runtime& runtime, Owner& owner, SceneLibrary& scenes, Log& log)
    : runtime(runtime), owner(owner), scenes(scenes), log(log) {}

// The objects still here were never destroyed (the runtime destroys its roots first):
// detached ones a failed build left, freed with the table.
ObjectWorld::~ObjectWorld() = default;

// ---- making objects -----------------------------------------------------

SceneObject& ObjectWorld::MakeDetached(EngineKey, const std::string& name) {
    std::uint32_t index = 0;
    if (freeSlots.empty()) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        // The slot freed last is used first. TakeOut has already raised its generation, so if slot
        // 4 held generation 1, the new object is {4, 2} and old ids of {4, 1} do not match.
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    Slot& slot = slots[index];
    slot.object =
        std::make_unique<SceneObject>(EngineKey{}, *this, ObjectId{index, slot.generation}, name);
    return *slot.object;
}

std::unique_ptr<SceneObject> ObjectWorld::TakeOut(const SceneObject& object) {
    // An object already out of the table gives nullptr here, so its slot cannot enter the free
    // list twice.
    if (Lookup(object.id) != &object) return nullptr;
    Slot& slot = slots[object.id.index];
    std::unique_ptr<SceneObject> taken = std::move(slot.object);
    // Generation 0 is kept for handles that name nothing.
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots.push_back(object.id.index);
    return taken;
}

void ObjectWorld::Discard(EngineKey, const std::vector<SceneObject*>& made) {
    // Parts first: a behaviour's fields may name other objects of the same tree.
    for (SceneObject* object : made) object->components.clear();
    // Holds the objects until the function ends, so all their ids read as empty before the first
    // one's memory goes.
    std::vector<std::unique_ptr<SceneObject>> freed;
    freed.reserve(made.size());
    for (SceneObject* object : made) freed.push_back(TakeOut(*object));
}

ObjectRef ObjectWorld::CreateObject(const std::string& name, SceneObject* parent) {
    SceneObject& object = MakeDetached(EngineKey{}, name);
    if (parent) {
        object.parent = parent;
        parent->children.push_back(&object);
    } else {
        roots.push_back(&object);
    }
    ++structureVersion;
    return object.Ref();
}

void ObjectWorld::AddRoot(EngineKey, SceneObject& object) {
    roots.push_back(&object);
    ++structureVersion;
}

void ObjectWorld::Adopt(SceneObject& copy, SceneObject* parent) {
    copy.parent = parent;
    if (parent)
        parent->children.push_back(&copy);
    else
        roots.push_back(&copy);
    ++structureVersion;
}

void ObjectWorld::AwakenCopy(SceneObject& copy) {
    for (auto* b : copy.GetInSubtree<Behaviour>())
        if (b->Object().ActiveInHierarchy()) owner.Awaken(*b);
}

ObjectRef ObjectWorld::Instantiate(const std::string& templateName, SceneObject* parent) {
    // Creation steps run below and may destroy the copy; the scope keeps its memory until they are
    // done, and the handle returned then reads as empty.
    PassScope pass(*this);
    ObjectRef made;
    try {
        made = scenes.BuildObject(scenes.Template(templateName), roots);
    } catch (const std::exception& e) {
        log.Write(std::string("Cannot copy template \"") + templateName + "\": " + e.what());
        return nullptr;
    }
    SceneObject& copy = *made;
    copy.SetName(copy.Name() + "(Clone)");
    Adopt(copy, parent);
    AwakenCopy(copy);
    return made;
}

ObjectRef ObjectWorld::Instantiate(const ObjectRef& original, SceneObject* parent) {
    if (!original || !original->definition) {
        log.Write("Cannot copy an object that was not made from a scene or template file");
        return nullptr;
    }
    PassScope pass(*this);
    ObjectRef made;
    try {
        made = scenes.BuildObject(original->definition, roots);
    } catch (const std::exception& e) {
        log.Write(std::string("Cannot copy \"") + original->Name() + "\": " + e.what());
        return nullptr;
    }
    SceneObject& copy = *made;
    copy.SetName(original->Name() + "(Clone)");
    // Set before AwakenCopy, which passes over inactive objects: the copy of an object switched
    // off gets no creation steps yet.
    copy.activeSelf = original->activeSelf;
    Adopt(copy, parent);
    // Placed once the copy has its parent, and before its creation steps run, so they find it
    // where the original stands.
    copy.SetPosition(original->Position());
    copy.SetRotation(original->Rotation());
    copy.localScale = original->localScale;
    AwakenCopy(copy);
    return made;
}

bool ObjectWorld::HasTemplate(const std::string& templateName) const {
    return scenes.HasTemplate(templateName);
}

// ---- finding objects ----------------------------------------------------

ObjectRef ObjectWorld::Find(const std::string& nameOrPath) const {
    ObjectRef found = ResolveObject(roots, nameOrPath, true);
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

Camera* ObjectWorld::MainCamera() const {
    // A null result is kept too, so a scene without a camera is not searched again until the
    // structure changes.
    if (cameraVersion == structureVersion) return camera;
    camera = nullptr;
    for (auto* root : roots) {
        if (!root->ActiveInHierarchy()) continue;
        for (auto* found : root->GetInSubtree<Camera>())
            if (found->Object().ActiveInHierarchy()) {
                camera = found;
                break;
            }
        if (camera) break;
    }
    cameraVersion = structureVersion;
    return camera;
}

template <class Visit>
void ObjectWorld::WalkTree(bool activeOnly, Visit visit) const {
    // Pushes in reverse so that the first comes off first: roots A and B, with children 1 and 2
    // under A, are visited A, 1, 2, B. The stack is a shared member, so `visit` must not start
    // another walk.
    walkStack.clear();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) walkStack.push_back(*it);
    while (!walkStack.empty()) {
        SceneObject* o = walkStack.back();
        walkStack.pop_back();
        // Skipping an object also skips its children, so testing activeSelf alone is enough to
        // leave out whatever lies under an inactive parent.
        if (o->destroyed || (activeOnly && !o->activeSelf)) continue;
        visit(*o);
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it)
            walkStack.push_back(*it);
    }
}

void ObjectWorld::CollectBehaviours(std::vector<Behaviour*>& out, bool activeOnly) const {
    // The tree rarely changes between passes: reuse the last walk while it holds.
    if (activeOnly && behavioursVersion == structureVersion) {
        // The caller gets its own copy, so a step that changes the tree does not alter the list
        // being gone through.
        out.assign(cachedBehaviours.begin(), cachedBehaviours.end());
        return;
    }
    out.clear();
    WalkTree(activeOnly, [&out](SceneObject& o) {
        out.insert(out.end(), o.behaviourList.begin(), o.behaviourList.end());
    });
    if (activeOnly) {
        cachedBehaviours = out;
        behavioursVersion = structureVersion;
    }
}

template <class Out, class Keep>
void ObjectWorld::WalkActive(std::vector<Out>& out, Keep keep) const {
    out.clear();
    WalkTree(true, [&out, &keep](SceneObject& o) {
        if (keep(o)) out.push_back(&o);
    });
}

const std::vector<const SceneObject*>& ObjectWorld::DrawingObjects() const {
    // The reference is to the kept list itself, which a later call refills after a change of
    // structure.
    if (drawingVersion == structureVersion) return drawing;
    WalkActive(drawing, [](const SceneObject& o) { return o.hasDrawing; });
    drawingVersion = structureVersion;
    return drawing;
}

const std::vector<SceneObject*>& ObjectWorld::EffectObjects() const {
    if (effectsVersion == structureVersion) return effects;
    effects.clear();
    // Pushed in forward order, unlike WalkTree, so the last comes off first: roots A and B, with
    // children 1 and 2 under B, give B, 2, 1, A.
    walkStack.assign(roots.begin(), roots.end());
    while (!walkStack.empty()) {
        SceneObject* o = walkStack.back();
        walkStack.pop_back();
        if (o->destroyed || !o->activeSelf) continue;
        if (o->hasEffects) effects.push_back(o);
        walkStack.insert(walkStack.end(), o->children.begin(), o->children.end());
    }
    effectsVersion = structureVersion;
    return effects;
}

// ---- keeping and destroying ---------------------------------------------

void ObjectWorld::KeepAcrossLoads(const ObjectRef& object) {
    if (!object) return;
    // Only a root survives a load; a child is lifted to the top first.
    if (object->parent) object->SetParent(nullptr, true);
    object->keepAcrossLoads = true;
}

void ObjectWorld::NotifyAttached(EngineKey, bool physical) {
    ++structureVersion;
    if (physical) ++physicsParts;
}

void ObjectWorld::NotifyBecameRoot(EngineKey, SceneObject& object) {
    roots.push_back(&object);
}

void ObjectWorld::NotifyLeftRoots(EngineKey, SceneObject& object) {
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
}

void ObjectWorld::Destroy(const ObjectRef& object, double delay) {
    if (!object) return;
    if (delay > 0.0) {
        // Keeps a handle and not a pointer: if the object goes before its time, DestroyNow finds
        // the handle empty and does nothing.
        pendingDestroys.push_back({object, runtime.Clock() + TicksFromSeconds(delay)});
        return;
    }
    DestroyNow(EngineKey{}, object);
}

void ObjectWorld::DestroyNow(EngineKey, const ObjectRef& handle) {
    SceneObject* object = handle.get();
    if (!object) return;
    // DestroySubtree sends the object to the graveyard, yet the lines after it still read its
    // parent; the scope keeps that memory until they are done.
    PassScope pass(*this);
    ++structureVersion;
    DestroySubtree(*object);
    if (object->parent) {
        auto& siblings = object->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
        object->parent = nullptr;
    } else {
        NotifyLeftRoots(EngineKey{}, *object);
    }
}

void ObjectWorld::DestroySubtree(SceneObject& object) {
    // Goes through a copy of the list, since the owner's work on one child may change the
    // original.
    for (auto* child : std::vector<SceneObject*>(object.children)) DestroySubtree(*child);
    // Told before the object is marked and retired, so handles to it still resolve while the owner
    // works.
    owner.Destroying(object);
    object.destroyed = true;
    Retire(object);
}

// Out of the table at once, so every id of it reads as empty; its memory waits for Free.
void ObjectWorld::Retire(SceneObject& object) {
    if (auto taken = TakeOut(object)) graveyard.push_back(std::move(taken));
}

void ObjectWorld::RunDueDestroys(EngineKey, Ticks clock) {
    // Destroying adds entries to the list, so take the due ones out first.
    std::vector<ObjectRef> due;
    std::erase_if(pendingDestroys, [&](const PendingDestroy& pending) {
        // An entry due exactly at `clock` goes now.
        if (pending.due > clock) return false;
        due.push_back(pending.object);
        return true;
    });
    for (const ObjectRef& object : due) DestroyNow(EngineKey{}, object);
}

void ObjectWorld::FreeDestroyed(EngineKey) {
    // Does not look at passDepth, so it must be called with no pass running, or objects that pass
    // still holds would be freed.
    Free();
}

void ObjectWorld::Free() {
    // A destructor may not destroy more, but the list is taken first all the same.
    auto dead = std::move(graveyard);
    graveyard.clear();
    // The parts of all the dead go before the first object does, so a part's destructor can still
    // reach another object dying with it.
    for (auto& object : dead) object->components.clear();
    dead.clear();
}

}  // namespace ff
