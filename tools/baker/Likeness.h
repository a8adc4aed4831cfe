// How alike two pictures look: the structural similarity (SSIM) of their visible brightness,
// the measure the baker holds a picture's smaller, not quite exact, copy to.
#pragma once

#include <cstdint>
#include <vector>

namespace ff::baker {

// Two pictures' pixels as bytes R, G, B, A, rows one after the other without gaps.
struct RgbaView {
    const std::vector<std::uint8_t>& bytes;
    int width;
    int height;
};

// The mean SSIM of 8x8 windows, on 4-pixel steps, of the luma (BT.601) of the colour
// premultiplied by its alpha (as it shows over black), over the windows that hold a visible
// pixel: SSIM's own definition, on the brightness the eye resolves finest. 1 for the same
// picture, or when nothing is visible; the pictures are of one size.
double VisibleLikeness(const RgbaView& a, const RgbaView& b);
// Whether every pixel of the two has the same alpha: the same outline and touch area.
bool SameAlpha(const RgbaView& a, const RgbaView& b);

}  // namespace ff::baker
