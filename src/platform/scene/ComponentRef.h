// A handle to a component of another object. It reads as empty once the component's
// object is destroyed, by the same generation check as the object's own handle, so a
// holder that outlives its target does nothing instead of following a freed pointer.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace ff {

template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    // Implicit, so a lookup that may find nothing assigns straight in.
    ComponentRef(T* component)  // NOLINT(google-explicit-constructor)
        : component(component),
          owner(component && component->HasOwner() ? component->Object().Ref() : ObjectRef()) {}

    // The component while its object lives; nullptr after. A part stays on its object
    // for the object's whole life, so the object's id answers for it.
    T* Get() const { return owner ? component : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ComponentRef(); }

  private:
    T* component = nullptr;
    ObjectRef owner;
};

}  // namespace ff
