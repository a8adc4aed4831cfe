// Paints the five members of a character set into 256 x 256 pictures, sized so that dad fills
// the picture and the others keep their size relative to him.
#pragma once

#include <array>

#include "Canvas.h"
#include "CharacterSets.h"

namespace ff::baker {

inline constexpr int kMemberPictureSize = 256;

struct FamilyPictures {
    std::array<Canvas, 5> members;  // member order
};

FamilyPictures PaintFamily(const CharacterSet& set);

// One member drawn to fit a size x size picture; `dressed` adds the member's accessories.
Canvas PaintSingle(const CharacterSet& set, Member member, int size, bool dressed);

// A dark blue-grey silhouette with the very same alpha as the picture.
Canvas Silhouette(const Canvas& picture);

}  // namespace ff::baker
