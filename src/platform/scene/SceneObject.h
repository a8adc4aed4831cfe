// A scene object: a named node of the scene tree with a transform, an active flag
// and components. Objects are shared: a reference held by a behaviour, a routine
// or a tween keeps a destroyed object's memory valid, and IsDestroyed() tells it is gone.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"

namespace ff {

class SceneObject;
class Behaviour;
struct ObjectDef;
using ObjectRef = std::shared_ptr<SceneObject>;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    SceneObject(Runtime& runtime, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Runtime& GetRuntime() const { return runtime; }
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // Names from the root, joined by "/".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed; }

    // Hierarchy. Children are owned by their parent; roots by the runtime.
    SceneObject* Parent() const { return parent; }
    const std::vector<ObjectRef>& Children() const { return children; }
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

    // Components, in the order they were added.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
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
    friend class Runtime;
    friend class SceneLibrary;
    void Attach(std::unique_ptr<Component> component);
    void MarkDestroyed();
    template <class T>
    void CollectInSubtree(std::vector<T*>& found) const {
        for (auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        for (auto& child : children) child->CollectInSubtree<T>(found);
    }

    Runtime& runtime;
    std::string name;
    bool activeSelf = true;
    bool destroyed = false;
    SceneObject* parent = nullptr;
    std::vector<ObjectRef> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Behaviour*> behaviourList;
    bool hasEffects = false;
    bool hasPhysics = false;
    bool hasDrawing = false;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
};

}  // namespace ff
