// Value handles to the bodies and colliders of a PhysicsWorld. A handle carries the
// generation of its slot, so one kept after its body or collider is gone does nothing.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace ff {

// Names a body of one PhysicsWorld; the default (generation 0) names nothing.
struct BodyHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    auto operator<=>(const BodyHandle&) const = default;
};

// Names a collider (a shape fixed to a body) of one PhysicsWorld.
struct ColliderHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    auto operator<=>(const ColliderHandle&) const = default;
};

}  // namespace ff

template <>
struct std::hash<ff::BodyHandle> {
    std::size_t operator()(const ff::BodyHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.generation} << 32) | h.index);
    }
};

template <>
struct std::hash<ff::ColliderHandle> {
    std::size_t operator()(const ff::ColliderHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.generation} << 32) | h.index);
    }
};
