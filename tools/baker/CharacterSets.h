// The game's 74 character sets as the baker draws them: the catalogue's own table
// (catalogue/CharacterSetRows.h) with how each family's members are drawn (body shape,
// pattern and colours).
#pragma once

#include <array>
#include <span>
#include <string>

#include "Bodies.h"
#include "Colour.h"

namespace ff::baker {

struct CharacterSet {
    std::string name;      // family name as the catalogue stores it
    std::string category;  // "general", "cakepop", "lollipop", "christmas", "halloween", "icecream"
    BodyKind body;
    int variant = 0;           // pattern or style within the body kind
    std::array<Rgb, 5> mains;  // main colour per member, member order
    Rgb second;
    Rgb accent;
    Rgb hair;
};

// All sets in catalogue order (ID 0 to 73).
std::span<const CharacterSet> CharacterSets();

}  // namespace ff::baker
