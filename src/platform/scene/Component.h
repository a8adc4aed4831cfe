// Base of everything attached to a scene object: built-in parts (sprites, labels,
// audio sources, colliders) and the game's behaviours.
#pragma once

#include <memory>

namespace ff {

class SceneObject;
class Runtime;

class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner; }
    bool HasOwner() const { return owner != nullptr; }
    Runtime& GetRuntime() const;

    // Copies the component's settings onto a fresh component of another object
    // (template instances); the default copies nothing.
    virtual void CopyTo(Component&) const {}

    // Expires when this component is freed, however that happens; ComponentRef
    // watches it. Made on the first request, so unwatched components pay nothing.
    std::weak_ptr<const void> Life() const {
        if (!life) life = std::make_shared<const bool>(true);
        return life;
    }

  private:
    friend class SceneObject;
    SceneObject* owner = nullptr;
    mutable std::shared_ptr<const void> life;
};

}  // namespace ff
