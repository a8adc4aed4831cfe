// The picture a window taller than it is wide shows above the game: a tablet held
// upright, an arrow turning it and the same tablet lying down with a smile on its
// screen, asking whoever holds it to turn it. No words: its player cannot read.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/GameArea.h"
#include "platform/media/Picture.h"

namespace ff {

// Drawn by the program, once, in memory.
std::shared_ptr<Picture> MakeTurnPicture();

// Where the picture goes in a window of `output` pixels: as large as fits the band
// above the game, with a margin, corners as DrawPicture takes them; nothing (false)
// when the window is not taller than the game.
bool TurnPictureCorners(glm::ivec2 output, const Picture& picture,
                        std::array<glm::vec2, 4>& corners);

}  // namespace ff
