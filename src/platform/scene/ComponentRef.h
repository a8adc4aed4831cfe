// A handle to a component of another object. It reads as empty once the component
// has been freed or its object destroyed, so a holder that outlives its target
// does nothing instead of following a dangling pointer.
#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace ff {

template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    // Implicit, so a lookup that may find nothing assigns straight in.
    ComponentRef(T* component)  // NOLINT(google-explicit-constructor)
        : component(component), life(component ? component->Life() : std::weak_ptr<const void>{}) {}

    // The component while it is attached to an object not yet destroyed; nullptr after.
    T* Get() const {
        if (life.expired()) return nullptr;
        // A destroyed object keeps its parts until the frame ends, but they are gone
        // to everyone else already.
        if (component->HasOwner() && component->Object().IsDestroyed()) return nullptr;
        return component;
    }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ComponentRef(); }

  private:
    T* component = nullptr;
    // Expires with the component: the pointer above is only followed while it holds.
    std::weak_ptr<const void> life;
};

}  // namespace ff
