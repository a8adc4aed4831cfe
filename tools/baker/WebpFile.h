// Lossless WebP copies of baked pictures: most of the game's drawn pictures are about half
// the size of their PNG as WebP, with every pixel kept.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace ff::baker {

// The WebP file of a PNG's pixels as a decoder reads them from the PNG (bytes R, G, B, A),
// kept exactly, colour under clear pixels too; empty when the PNG cannot be read.
std::string LosslessWebpOf(const std::filesystem::path& png);
// A baked picture, "base" standing for its .png or .webp, as a cairo surface the caller
// destroys; a surface in an error state when there is neither.
cairo_surface_t* ReadBakedPicture(const std::filesystem::path& base);

}  // namespace ff::baker
