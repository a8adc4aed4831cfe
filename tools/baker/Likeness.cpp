// SSIM after Wang, Bovik, Sheikh and Simoncelli (2004), with their constants for 8-bit values,
// on square windows rather than a Gaussian: flat drawings gain nothing from the weighting.
#include "Likeness.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ff::baker {

namespace {

constexpr int kWindow = 8;
constexpr int kStep = 4;
constexpr double kC1 = (0.01 * 255) * (0.01 * 255);
constexpr double kC2 = (0.03 * 255) * (0.03 * 255);

// The luma of a pixel as it shows over black.
double Visible(const RgbaView& view, std::size_t pixel) {
    const std::uint8_t* p = view.bytes.data() + pixel * 4;
    return (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) * p[3] / 255.0;
}

struct WindowSums {
    double a = 0, b = 0, aa = 0, bb = 0, ab = 0;
    bool visible = false;
};

WindowSums SumWindow(const RgbaView& a, const RgbaView& b, int left, int top) {
    WindowSums sums;
    for (int y = top; y < top + kWindow; ++y)
        for (int x = left; x < left + kWindow; ++x) {
            const auto pixel = static_cast<std::size_t>(y) * a.width + x;
            const double u = Visible(a, pixel), v = Visible(b, pixel);
            sums.visible = sums.visible || a.bytes[pixel * 4 + 3] > 0;
            sums.a += u;
            sums.b += v;
            sums.aa += u * u;
            sums.bb += v * v;
            sums.ab += u * v;
        }
    return sums;
}

double WindowSsim(const WindowSums& s) {
    constexpr double n = kWindow * kWindow;
    const double ma = s.a / n, mb = s.b / n;
    const double va = s.aa / n - ma * ma, vb = s.bb / n - mb * mb, cov = s.ab / n - ma * mb;
    return ((2 * ma * mb + kC1) * (2 * cov + kC2)) / ((ma * ma + mb * mb + kC1) * (va + vb + kC2));
}

// The windows' starts along a side: every step, and one against the far edge.
std::vector<int> Starts(int side) {
    std::vector<int> starts;
    for (int start = 0; start + kWindow <= side; start += kStep) starts.push_back(start);
    if (!starts.empty() && starts.back() + kWindow < side) starts.push_back(side - kWindow);
    return starts;
}

// A picture smaller than a window is alike only when it is the same.
double TinyLikeness(const RgbaView& a, const RgbaView& b) {
    for (std::size_t pixel = 0; pixel < a.bytes.size() / 4; ++pixel)
        if (Visible(a, pixel) != Visible(b, pixel)) return 0.0;
    return 1.0;
}

}  // namespace

double VisibleLikeness(const RgbaView& a, const RgbaView& b) {
    if (a.width < kWindow || a.height < kWindow) return TinyLikeness(a, b);
    double sum = 0;
    int windows = 0;
    for (int top : Starts(a.height))
        for (int left : Starts(a.width)) {
            const WindowSums sums = SumWindow(a, b, left, top);
            if (!sums.visible) continue;
            sum += WindowSsim(sums);
            ++windows;
        }
    return windows == 0 ? 1.0 : sum / windows;
}

bool SameAlpha(const RgbaView& a, const RgbaView& b) {
    if (a.bytes.size() != b.bytes.size()) return false;
    for (std::size_t i = 3; i < a.bytes.size(); i += 4)
        if (a.bytes[i] != b.bytes[i]) return false;
    return true;
}

}  // namespace ff::baker
