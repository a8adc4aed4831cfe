// The columns of the catalogue of character sets: their names in column order and the
// positions the game reads them at.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ff {

inline constexpr std::size_t kIdColumn = 0;
inline constexpr std::size_t kFamilyNameColumn = 1;
inline constexpr std::size_t kCategoryColumn = 2;
inline constexpr std::size_t kDisplayedColumn = 3;
inline constexpr std::size_t kFirstSpriteColumn = 4;  // member i: 4 + 2i, its shadow 5 + 2i
inline constexpr std::size_t kHideNSeekColumn = 14;
inline constexpr std::size_t kPictureListSize = 10;

inline constexpr std::array<std::string_view, 15> kAttributes = {
    "ID",          "FAMILY_NAME",        "CATEGORY",   "DISPLAYED",
    "DAD_SPRITE",  "DAD_SHADOW_SPRITE",  "MOM_SPRITE", "MOM_SHADOW_SPRITE",
    "BRO_SPRITE",  "BRO_SHADOW_SPRITE",  "SIS_SPRITE", "SIS_SHADOW_SPRITE",
    "BABY_SPRITE", "BABY_SHADOW_SPRITE", "HIDE_N_SEEK"};

// The name of a column as filters write it.
inline std::string AttributeName(std::size_t column) {
    return std::string(kAttributes[column]);
}

}  // namespace ff
