// Base of everything attached to a scene object: built-in parts (sprites, labels,
// audio sources, colliders) and the game's behaviours.
#pragma once

namespace ff {

class SceneObject;
class ObjectWorld;
class Runtime;

class Component {
  public:
    // The root of the lookup types (see ComponentType.h).
    using LookupSelf = Component;
    using LookupAbove = void;

    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner; }
    bool HasOwner() const { return owner != nullptr; }
    Runtime& GetRuntime() const;
    // The objects of the scene: finding, copying and destroying them.
    ObjectWorld& World() const;

    // Copies the component's settings onto a fresh component of another object
    // (template instances); the default copies nothing.
    virtual void CopyTo(Component&) const {}

  private:
    friend class SceneObject;
    SceneObject* owner = nullptr;
};

}  // namespace ff
