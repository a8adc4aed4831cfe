// A handle to a scene object: the world that holds it and its id there, an index and
// a generation. It reads as empty once the object is destroyed, so holding one never
// keeps a destroyed object alive and no holder has to ask whether its object is gone.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace ff {

class ObjectWorld;
class SceneObject;

// An object's name in its world: the slot it lives in and that slot's generation,
// which changes when the object goes, so an old id finds nothing.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 names nothing
    bool operator==(const ObjectId&) const = default;
    auto operator<=>(const ObjectId&) const = default;
};

// Following a handle whose object is gone: a step doing so is reported and the frame goes on.
class StaleObject : public std::logic_error {
  public:
    StaleObject() : std::logic_error("the object was destroyed") {}
};

class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    // Implicit, so a lookup that may find nothing assigns straight in; a destroyed object
    // (one the engine's pass still holds) gives an empty handle.
    ObjectRef(SceneObject* object);  // NOLINT(google-explicit-constructor)

    // The object while it lives; nullptr once it is destroyed.
    inline SceneObject* get() const;
    SceneObject& operator*() const {
        SceneObject* object = get();
        if (!object) throw StaleObject();
        return *object;
    }
    SceneObject* operator->() const { return &**this; }
    explicit operator bool() const { return get() != nullptr; }

    ObjectId Id() const { return id; }
    // Whether it was given an object at all, gone or not (a default handle names none).
    bool Names() const { return id.generation != 0; }
    void reset() { *this = ObjectRef(); }

    // The same object, whether it lives or not.
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.world == b.world && a.id == b.id;
    }
    friend auto operator<=>(const ObjectRef& a, const ObjectRef& b) { return a.id <=> b.id; }
    // Empty, as a destroyed object's handle reads.
    friend bool operator==(const ObjectRef& a, std::nullptr_t) { return !a; }

  private:
    const ObjectWorld* world = nullptr;
    ObjectId id;
};

}  // namespace ff
