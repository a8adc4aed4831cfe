// WebP copies of baked pictures: most of the game's drawn pictures are about half the size of
// their PNG as lossless WebP, with every pixel kept, and the big soft ones smaller still as a
// lossy copy that looks the same.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ff::baker {

// The WebP file of a PNG's pixels as a decoder reads them from the PNG (bytes R, G, B, A),
// kept exactly, colour under clear pixels too; empty when the PNG cannot be read.
std::string LosslessWebpOf(const std::filesystem::path& png);

// The least likeness (Likeness.h) a copy that is not exact must keep to its drawing. An SSIM of
// 0.99 is commonly taken as a copy nobody tells from its original; a mean over a whole picture
// can hide a flaw in one part, so the copy must come twice as near.
inline constexpr double kLeastLikeness = 0.995;

// A picture's smallest WebP copy that looks the same as its drawing.
struct ChosenWebp {
    std::string bytes;  // empty when the PNG cannot be read
    bool exact = true;  // every pixel kept; otherwise the alpha is and the colour looks it
    double likeness = 1.0;
    std::string lossless;  // the exact copy, to check the other against; `bytes` when exact
};
// The smallest of the lossless copy and lossy or near-lossless ones that keep every alpha and
// at least kLeastLikeness.
ChosenWebp SmallestLikeWebpOf(const std::filesystem::path& png);
// Where the exact copies of the pictures shipped not quite exact go: beside the assets folder
// `root`, never shipped; a picture's copy is <dir>/<name>.webp.
inline std::filesystem::path ExactPictureDir(const std::filesystem::path& root) {
    const std::filesystem::path folder = root.has_filename() ? root : root.parent_path();
    return folder.parent_path() / (folder.filename().string() + "-exact-pictures");
}
// The pixels of a WebP file as bytes R, G, B, A; empty when it cannot be read.
std::vector<std::uint8_t> WebpRgba(const std::string& bytes, int& width, int& height);
// A baked picture, "base" standing for its .png or .webp, as a cairo surface the caller
// destroys; a surface in an error state when there is neither.
cairo_surface_t* ReadBakedPicture(const std::filesystem::path& base);

}  // namespace ff::baker
