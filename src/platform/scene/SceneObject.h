// A scene object: a named node of the scene tree with a transform, an active flag
// and components. Its world owns it and names it by an id; others hold an ObjectRef,
// which reads as empty once the object is destroyed.
#pragma once

#include <algorithm>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/ObjectWorld.h"

namespace ff {

class Behaviour;
struct ObjectDef;

// One component under one of its lookup types.
struct PartEntry {
    ComponentTypeId type;
    Component* part;
};

// The parts of one type on an object, in the order they were added.
template <class T>
class PartsOf {
  public:
    using Entry = PartEntry;
    class Iterator {
      public:
        explicit Iterator(const Entry* at) : at(at) {}
        T* operator*() const { return static_cast<T*>(at->part); }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

      private:
        const Entry* at;
    };
    PartsOf(const Entry* first, const Entry* last) : first(first), last(last) {}
    Iterator begin() const { return Iterator(first); }
    Iterator end() const { return Iterator(last); }
    bool empty() const { return first == last; }

  private:
    const Entry* first;
    const Entry* last;
};

class SceneObject {
  public:
    SceneObject(ObjectWorld::EngineKey, ObjectWorld& world, ObjectId id, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    ObjectWorld& World() const { return world; }
    Runtime& GetRuntime() const { return world.GetRuntime(); }
    ObjectId Id() const { return id; }
    // A handle to this object, empty once it is destroyed.
    ObjectRef Ref() { return ObjectRef(this); }
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // Names from the root, joined by "/".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // For the engine's passes, which may still hold the parts of an object a step has
    // just destroyed; everyone else holds an ObjectRef, which reads as empty by then.
    bool IsDestroyed() const { return destroyed; }

    // Hierarchy. Every object belongs to its world; children are listed in order.
    SceneObject* Parent() const { return parent; }
    const std::vector<SceneObject*>& Children() const { return children; }
    // Re-parents keeping the world transform (like dragging in an editor).
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    // A direct child by name, or a path of child names joined by "/"; inactive ones count.
    ObjectRef FindChild(const std::string& nameOrPath) const;
    // Depth-first search of the whole subtree (self included) for a name.
    ObjectRef FindInSubtree(const std::string& childName) const;

    // Transform: local values are relative to the parent; world values are absolute.
    const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& p) { localPosition = p; }
    const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& q) { localRotation = q; }
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& s) { localScale = s; }
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 LossyScale() const;
    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    // Degrees about the view axis, the way a child sees the object turned.
    float RotationDegrees() const;

    // Components, in the order they were added, each indexed under its lookup types.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Behaviour* behaviour = nullptr;
        if constexpr (std::is_base_of_v<Behaviour, T>) behaviour = &ref;
        Attach(std::move(component), kLineage<T>, behaviour);
        return ref;
    }
    // The first T, by the index for a lookup type or a final class; other types (such
    // as an interface a behaviour also implements) are looked for part by part.
    template <class T>
    T* Get() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            CheckIndexed<T>();
            auto parts = Parts<T>();
            return parts.empty() ? nullptr : *parts.begin();
        } else {
            for (auto& c : components)
                if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
            return nullptr;
        }
    }
    // Every T, in the order added, without making a list.
    template <class T>
    PartsOf<T> Parts() const {
        CheckIndexed<T>();
        const auto [first, last] = std::equal_range(
            index.begin(), index.end(), Entry{ComponentTypeOf<T>(), nullptr}, EntryBefore{});
        return {index.data() + (first - index.begin()), index.data() + (last - index.begin())};
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        if constexpr (std::is_base_of_v<Component, T>) {
            for (T* part : Parts<T>()) found.push_back(part);
        } else {
            for (auto& c : components)
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        return found;
    }
    // Every T on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetInSubtree() const {
        std::vector<T*> found;
        CollectInSubtree<T>(found);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // The behaviours among the components, sorted out once when they are attached,
    // so the runtime's passes over every object need no type tests.
    const std::vector<Behaviour*>& Behaviours() const { return behaviourList; }
    // Whether a particle system or frame animation is attached.
    bool HasEffects() const { return hasEffects; }
    // Whether a collider or rigid body is attached.
    bool HasPhysics() const { return hasPhysics; }
    // Whether a sprite, particle system or interface element is attached: the
    // frame's drawing list passes the others by without looking at their parts.
    bool HasDrawing() const { return hasDrawing; }

    bool keepAcrossLoads = false;
    // The file definition it was built from; copies are built from it again.
    std::shared_ptr<const ObjectDef> definition;

  private:
    friend class ObjectWorld;
    friend class SceneLibrary;
    using Entry = PartEntry;
    struct EntryBefore {
        bool operator()(const Entry& a, const Entry& b) const {
            return std::less<ComponentTypeId>{}(a.type, b.type);
        }
    };

    template <class T>
    static constexpr void CheckIndexed() {
        static_assert(kIndexedType<T>,
                      "a type looked up on objects is final, or declares itself a lookup type "
                      "(LookupSelf and LookupAbove) so that its subclasses are indexed under it");
    }
    void Attach(std::unique_ptr<Component> component, std::span<const ComponentTypeId> lineage,
                Behaviour* behaviour);
    template <class T>
    void CollectInSubtree(std::vector<T*>& found) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            for (T* part : Parts<T>()) found.push_back(part);
        } else {
            for (auto& c : components)
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        for (auto* child : children) child->CollectInSubtree<T>(found);
    }

    ObjectWorld& world;
    ObjectId id;
    std::string name;
    bool activeSelf = true;
    bool destroyed = false;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    // Each component under each of its lookup types, sorted by type, in the order
    // added within a type.
    std::vector<Entry> index;
    std::vector<Behaviour*> behaviourList;
    bool hasEffects = false;
    bool hasPhysics = false;
    bool hasDrawing = false;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
};

inline ObjectRef::ObjectRef(SceneObject* object)
    : world(object ? &object->World() : nullptr), id(object ? object->Id() : ObjectId{}) {}

}  // namespace ff
