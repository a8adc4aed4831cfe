// The types a component is found by: its own class and each class above it that declares
// itself a lookup type (Behaviour, and the game's bases that scenes ask for), so that a
// lookup by type is a search of the object's index rather than a cast of every part.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>

namespace ff {

class Component;

// One per class: the address of a constant made for that class alone.
using ComponentTypeId = const void*;

template <class T>
inline constexpr char kComponentTypeTag = 0;

template <class T>
constexpr ComponentTypeId ComponentTypeOf() {
    return &kComponentTypeTag<T>;
}

// A lookup type names itself in `LookupSelf` and the nearest lookup type above it in
// `LookupAbove` (its direct base's `LookupSelf`); a class that declares neither answers
// to its own class and to the lookup types of its bases.
template <class T>
inline constexpr bool kDeclaresLookup = std::is_same_v<typename T::LookupSelf, T>;

// Every T-typed part of an object is in its index under T: T is a lookup type, or no
// class derives from it. Other classes would be missed through their subclasses.
template <class T>
inline constexpr bool kIndexedType = std::is_base_of_v<Component, T> &&
                                     (std::is_final_v<T> || kDeclaresLookup<T>);

template <class T>
using NextLookupType =
    std::conditional_t<kDeclaresLookup<T>, typename T::LookupAbove, typename T::LookupSelf>;

// T and the lookup types above it, nearest first, Component left out.
template <class T>
constexpr auto LineageOf() {
    using Next = NextLookupType<T>;
    static_assert(std::is_base_of_v<Next, T>, "a lookup type's LookupAbove is one of its bases");
    if constexpr (std::is_same_v<Next, Component>) {
        return std::array<ComponentTypeId, 1>{ComponentTypeOf<T>()};
    } else {
        const auto above = LineageOf<Next>();
        std::array<ComponentTypeId, std::tuple_size_v<decltype(above)> + 1> ids{};
        ids[0] = ComponentTypeOf<T>();
        for (std::size_t i = 0; i < above.size(); ++i) ids[i + 1] = above[i];
        return ids;
    }
}

template <class T>
inline constexpr auto kLineage = LineageOf<T>();

}  // namespace ff
