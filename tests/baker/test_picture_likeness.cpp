// The pictures shipped as a lossy or near-lossless copy look the same as their drawing: every
// alpha kept (outlines and touch areas unchanged) and an SSIM of their visible brightness of at
// least kLeastLikeness against the exact copy the baker keeps beside the assets. The measure
// itself tells a faithful copy from a visibly changed one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Likeness.h"
#include "WebpFile.h"

namespace ff {
namespace {

constexpr int kSide = 64;

// A drawing of soft shading and one hard edge, opaque but for a clear corner.
std::vector<std::uint8_t> Drawing() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool clear = x < 16 && y < 16;
            for (int v : {x * 3, x > 32 ? 200 + y / 4 : 60, x > 32 ? 220 : 30, clear ? 0 : 255})
                rgba.push_back(static_cast<std::uint8_t>(v));
        }
    return rgba;
}

using Change = void (*)(std::vector<std::uint8_t>&);

struct LikenessCase {
    const char* what;
    Change change;
    bool alike;
    bool sameAlpha;
};

void Nothing(std::vector<std::uint8_t>&) {}
// One step of a channel here and there, as a near-lossless coder moves it.
void OneStep(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 28) rgba[i] = rgba[i] == 255 ? 254 : rgba[i] + 1;
}
// Colour under the clear corner, which nobody sees.
void UnderClear(std::vector<std::uint8_t>& rgba) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) rgba[(y * kSide + x) * 4 + 1] = 7;
}
// The hard edge moved four pixels: a visibly different drawing.
void MovedEdge(std::vector<std::uint8_t>& rgba) {
    for (int y = 0; y < kSide; ++y)
        for (int x = 29; x <= 32; ++x) {
            rgba[(y * kSide + x) * 4 + 1] = static_cast<std::uint8_t>(200 + y / 4);
            rgba[(y * kSide + x) * 4 + 2] = 220;
        }
}
// A blotch of another colour in one part.
void Blotch(std::vector<std::uint8_t>& rgba) {
    for (int y = 40; y < 56; ++y)
        for (int x = 40; x < 56; ++x) rgba[(y * kSide + x) * 4] = 255;
}
// One pixel of the outline half seen.
void AlphaStep(std::vector<std::uint8_t>& rgba) {
    rgba[(20 * kSide + 20) * 4 + 3] = 254;
}

TEST(PictureLikeness, TellsAFaithfulCopyFromAChangedOne) {
    const std::vector<std::uint8_t> drawing = Drawing();
    for (const LikenessCase& c : {
             LikenessCase{"the same", Nothing, true, true},
             LikenessCase{"a step here and there", OneStep, true, true},
             LikenessCase{"colour under clear pixels", UnderClear, true, true},
             LikenessCase{"an edge moved", MovedEdge, false, true},
             LikenessCase{"a blotch", Blotch, false, true},
             LikenessCase{"an alpha moved a step", AlphaStep, true, false},
         }) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> copy = drawing;
        c.change(copy);
        const baker::RgbaView a{drawing, kSide, kSide}, b{copy, kSide, kSide};
        EXPECT_EQ(baker::VisibleLikeness(a, b) >= baker::kLeastLikeness, c.alike)
            << baker::VisibleLikeness(a, b);
        EXPECT_EQ(baker::SameAlpha(a, b), c.sameAlpha);
    }
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PictureLikeness, EveryPictureNotKeptExactLooksTheSame) {
    std::ifstream in(std::string(FF_ASSET_DIR) + "/manifest.json");
    ASSERT_TRUE(in);
    const auto manifest = nlohmann::json::parse(in);
    const std::filesystem::path exactDir = baker::ExactPictureDir(FF_ASSET_DIR);
    int notExact = 0;
    double worst = 1.0;
    for (const auto& entry : manifest.at("pictures")) {
        const std::string name = entry.at("name");
        const std::filesystem::path exact = exactDir / (name + ".webp");
        if (!std::filesystem::exists(exact)) continue;
        ++notExact;
        int width = 0, height = 0, exactWidth = 0, exactHeight = 0;
        const std::string file = entry.at("file");
        const auto shipped =
            baker::WebpRgba(ReadAll(std::string(FF_ASSET_DIR) + "/" + file), width, height);
        const auto drawing = baker::WebpRgba(ReadAll(exact), exactWidth, exactHeight);
        ASSERT_FALSE(shipped.empty()) << name;
        ASSERT_EQ(width, exactWidth) << name;
        ASSERT_EQ(height, exactHeight) << name;
        const baker::RgbaView a{drawing, width, height}, b{shipped, width, height};
        EXPECT_TRUE(baker::SameAlpha(a, b)) << name;
        const double likeness = baker::VisibleLikeness(a, b);
        EXPECT_GE(likeness, baker::kLeastLikeness) << name;
        worst = std::min(worst, likeness);
    }
    // The backgrounds at least are lossy: the bound is held over real pictures.
    EXPECT_GE(notExact, 10);
    RecordProperty("worstLikeness", std::to_string(worst));
    std::cout << notExact << " pictures not kept exact, the least alike at SSIM " << worst << "\n";
}

}  // namespace
}  // namespace ff
