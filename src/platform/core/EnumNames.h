// An enumeration read from and written as the names scene files use, from one table of
// names in the enumeration's order.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace ff {

template <class Enum, std::size_t N>
const char* EnumName(const std::array<const char*, N>& names, Enum value) {
    return names[static_cast<std::size_t>(value)];
}

// False, leaving `value` as it was, for a name not in the table.
template <class Enum, std::size_t N>
bool ParseEnumName(const std::array<const char*, N>& names, const std::string& name, Enum& value) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) {
            value = static_cast<Enum>(i);
            return true;
        }
    return false;
}

}  // namespace ff
