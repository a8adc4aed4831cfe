// How a renderer tells rendered texts apart and keeps a fading text's pixels.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Color.h"

namespace ff {

// A colour component of 0 to 1 as a byte.
std::uint8_t ToByte(float component);

// Takes the common opacity of a text's fill and outline out of both and returns it, so a
// fading label keeps the pixels cached for it and is drawn at that opacity instead.
float TakeTextOpacity(Color& fill, Color& outline);

// A cache's key for rendered text: the text and everything that changes its pixels.
std::string TextKey(const std::string& text, int pixelSize, Color fill, Color outline);

}  // namespace ff
