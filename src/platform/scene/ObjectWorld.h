// The objects of the running scene: one table of slots names every object by an index
// and a generation, the world owns them all and frees an object (and its parts) when
// its destroy takes effect, whoever still holds its id. It also keeps what the engine's
// passes ask of the tree often: the behaviours in order, the drawing objects, the camera.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameTime.h"
#include "platform/scene/ObjectRef.h"

namespace ff {

class Behaviour;
class Camera;
class Component;
class Log;
class Runtime;
class SceneLibrary;

class ObjectWorld {
  public:
    // What the world's owner does as objects arrive and go; the world itself knows
    // nothing of steps, routines, tweens, sounds or bodies.
    class Owner {
      public:
        // The creation step of a behaviour of a fresh copy, active in the hierarchy.
        virtual void Awaken(Behaviour& behaviour) = 0;
        // One object of a subtree being destroyed, children first, while it is whole.
        virtual void Destroying(SceneObject& object) = 0;

      protected:
        ~Owner() = default;
    };

    // Only the engine's own parts make it: they report to the world and build its objects.
    class EngineKey {
        friend class ObjectWorld;
        friend class SceneObject;
        friend class SceneLibrary;
        friend class Runtime;
        EngineKey() = default;
    };

    // While one is held, the memory of objects destroyed meanwhile is kept until the
    // outermost ends: a pass over behaviours holds their parts while a step destroys them.
    class [[nodiscard]] PassScope {
      public:
        explicit PassScope(ObjectWorld& world);
        ~PassScope();
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;

      private:
        ObjectWorld& world;
    };

    ObjectWorld(Runtime& runtime, Owner& owner, SceneLibrary& scenes, Log& log);
    ~ObjectWorld();
    ObjectWorld(const ObjectWorld&) = delete;
    ObjectWorld& operator=(const ObjectWorld&) = delete;

    Runtime& GetRuntime() const { return runtime; }

    ObjectRef CreateObject(const std::string& name, SceneObject* parent = nullptr);
    // An active object of that name (a path of names joined by "/" also works).
    ObjectRef Find(const std::string& nameOrPath) const;
    const std::vector<SceneObject*>& Roots() const { return roots; }
    // Copies an object, or a template of the resources store; the copy's name
    // gets "(Clone)" appended.
    ObjectRef Instantiate(const ObjectRef& original, SceneObject* parent = nullptr);
    ObjectRef Instantiate(const std::string& templateName, SceneObject* parent = nullptr);
    bool HasTemplate(const std::string& templateName) const;
    // Destroys the object and everything under it, now or `delay` seconds of game time on.
    void Destroy(const ObjectRef& object, double delay = 0.0);
    void KeepAcrossLoads(const ObjectRef& object);
    // The first camera of an active object, in the order of the tree.
    Camera* MainCamera() const;

    // The live object an id names, or nullptr: every handle's read, so kept to one test.
    SceneObject* Lookup(ObjectId id) const {
        return id.index < slots.size() && slots[id.index].generation == id.generation
                   ? slots[id.index].object.get()
                   : nullptr;
    }
    std::size_t LiveCount() const { return slots.size() - freeSlots.size(); }

    // ---- the engine's side ------------------------------------------------
    // An object in no tree yet (scene and template building).
    SceneObject& MakeDetached(EngineKey, const std::string& name);
    // Frees detached objects that never joined the scene (a build that failed).
    void Discard(EngineKey, const std::vector<SceneObject*>& made);
    void AddRoot(EngineKey, SceneObject& object);
    void DestroyNow(EngineKey, const ObjectRef& handle);
    // Carries out the delayed destroys that are due.
    void RunDueDestroys(EngineKey, Ticks clock);
    // Frees what was destroyed: the frame's end, where no pass holds parts any more.
    void FreeDestroyed(EngineKey);

    // The behaviours of the tree in order, of the active objects only or of all.
    void CollectBehaviours(std::vector<Behaviour*>& out, bool activeOnly) const;
    // The objects with a sprite, particle system or interface part that are active in
    // the hierarchy, in the order of the tree.
    const std::vector<const SceneObject*>& DrawingObjects() const;
    // The objects with a particle system or frame animation that are active in the
    // hierarchy, in the order the effects have always been stepped: the last root's
    // tree first, and in each tree the last child's first.
    const std::vector<SceneObject*>& EffectObjects() const;
    // Changes whenever objects, parts, parents or active flags change.
    long StructureVersion() const { return structureVersion; }
    // Whether an object was ever given a collider or a body.
    bool HasPhysicsParts() const { return physicsParts > 0; }

    void NotifyActiveChanged(EngineKey) { ++structureVersion; }
    void NotifyAttached(EngineKey, bool physical);
    void NotifyBecameRoot(EngineKey, SceneObject& object);
    void NotifyLeftRoots(EngineKey, SceneObject& object);

  private:
    // A slot of the table, in the way of the physics bodies' SlotTable: its generation
    // changes when its object goes, so an old id finds nothing. An empty slot holds no
    // object, and its generation is one no id was given yet.
    struct Slot {
        std::unique_ptr<SceneObject> object;
        std::uint32_t generation = 1;
    };
    struct PendingDestroy {
        ObjectRef object;
        Ticks due;
    };

    void Adopt(SceneObject& copy, SceneObject* parent);
    void AwakenCopy(SceneObject& copy);
    void DestroySubtree(SceneObject& object);
    void Retire(SceneObject& object);
    // Takes the object out of its slot for whoever frees it; its id reads as empty from now.
    std::unique_ptr<SceneObject> TakeOut(const SceneObject& object);
    void Free();
    // Every object of the tree in order, parents before children, of the active ones only
    // or of all that are not destroyed.
    template <class Visit>
    void WalkTree(bool activeOnly, Visit visit) const;
    // The active objects of the tree in order, those that `keep` picks.
    template <class Out, class Keep>
    void WalkActive(std::vector<Out>& out, Keep keep) const;

    Runtime& runtime;
    Owner& owner;
    SceneLibrary& scenes;
    Log& log;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<SceneObject*> roots;
    std::vector<PendingDestroy> pendingDestroys;
    // Destroyed and out of the table, freed when no pass holds them.
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    int passDepth = 0;
    long structureVersion = 0;
    long physicsParts = 0;

    // The walks of the tree last made, reused while the structure is unchanged.
    mutable std::vector<SceneObject*> walkStack;
    mutable long behavioursVersion = -1;
    mutable std::vector<Behaviour*> cachedBehaviours;
    mutable long drawingVersion = -1;
    mutable std::vector<const SceneObject*> drawing;
    mutable long effectsVersion = -1;
    mutable std::vector<SceneObject*> effects;
    mutable long cameraVersion = -1;
    mutable Camera* camera = nullptr;
};

inline SceneObject* ObjectRef::get() const {
    return world ? world->Lookup(id) : nullptr;
}

}  // namespace ff
