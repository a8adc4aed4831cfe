// Eggs for the egg scenes: the whole egg, its four shell pieces, chocolate eggs and the
// pieces of the chocolate egg. Pieces are cropped to their own size; a layout file tells where
// each sits on the whole egg.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.h"

namespace ff::baker {

inline constexpr int kEggWidth = 200, kEggHeight = 260;

enum class EggLook {
    Plain,
    MilkChocolate,
    GoldFoil,
    DarkChocolate,
    PinkFoil,
    Sprinkled,
    // The painted eggs of the egg-fall scene.
    SkyStripes,
    MintDots,
    LemonZigzag,
    PeachBands,
    LilacSpots
};

Canvas EggPicture(EggLook look);

struct EggPiece {
    std::string name;  // "top", "left", "right", "bottom"
    Canvas picture;
    double centreX, centreY;  // piece centre from the egg's centre, pixels, y up
};

std::vector<EggPiece> EggPieces(EggLook look);
nlohmann::json EggLayout(const std::vector<EggPiece>& pieces);

}  // namespace ff::baker
