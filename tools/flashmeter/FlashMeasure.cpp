#include "FlashMeasure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace ff {

namespace {

constexpr double kNever = -1e9;

// sRGB to linear light, for each byte value.
std::array<float, 256> LinearTable() {
    std::array<float, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const float v = static_cast<float>(i) / 255.0f;
        table[i] = v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    }
    return table;
}

}  // namespace

float RelativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::array<float, 256> linear = LinearTable();
    return 0.2126f * linear[r] + 0.7152f * linear[g] + 0.0722f * linear[b];
}

std::vector<float> FlashMeasure::Luminances(int width, int height,
                                            const std::vector<std::uint32_t>& rgba,
                                            int& columns) const {
    const std::array<float, 256> linear = LinearTable();
    const int cell = std::max(1, rules.cell);
    columns = (width + cell - 1) / cell;
    const int rows = (height + cell - 1) / cell;
    std::vector<float> sum(static_cast<std::size_t>(columns) * rows, 0.0f);
    std::vector<int> count(sum.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = rgba[static_cast<std::size_t>(y) * width + x];
            const float l = 0.2126f * linear[p & 0xff] + 0.7152f * linear[(p >> 8) & 0xff] +
                            0.0722f * linear[(p >> 16) & 0xff];
            const std::size_t at = static_cast<std::size_t>(y / cell) * columns + x / cell;
            sum[at] += l;
            ++count[at];
        }
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] /= static_cast<float>(std::max(1, count[i]));
    return sum;
}

void FlashMeasure::Add(double seconds, int width, int height,
                       const std::vector<std::uint32_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height) return;
    int columns = 0;
    const std::vector<float> now = Luminances(width, height, rgba, columns);
    if (squares.size() != now.size()) {
        squares.assign(now.size(), {});
        for (std::size_t i = 0; i < now.size(); ++i) squares[i].from = now[i];
        return;
    }
    std::size_t together = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        Step(squares[i], now[i], seconds);
        if (seconds - squares[i].flashedAt < rules.together) ++together;
    }
    const float share = static_cast<float>(together) / static_cast<float>(now.size());
    widest = std::max(widest, share);
    if (share <= rules.area) return;
    // A flash of the screen; the squares' flashes in it are spent, so the next needs new ones.
    flashes.push_back(seconds);
    for (Square& square : squares) square.flashedAt = kNever;
}

// Going on the same way moves the point a square turns at; a turn must swing in full, and
// every second full swing closes a flash of that square.
void FlashMeasure::Step(Square& square, float luminance, double seconds) const {
    const float change = luminance - square.from;
    if (square.heading != 0 && change * static_cast<float>(square.heading) >= 0.0f) {
        square.from = luminance;
        return;
    }
    if (std::abs(change) < rules.swing || std::min(luminance, square.from) >= rules.darkerBelow)
        return;
    square.heading = change > 0 ? 1 : -1;
    square.from = luminance;
    if (square.halfway) square.flashedAt = seconds;
    square.halfway = !square.halfway;
}

int FlashMeasure::MostInASecond() const {
    int most = 0;
    std::size_t first = 0;
    for (std::size_t last = 0; last < flashes.size(); ++last) {
        // Flashes a whole second apart (to a frame time's rounding) are in different seconds.
        while (flashes[last] - flashes[first] >= 1.0 - 1e-6) ++first;
        most = std::max(most, static_cast<int>(last - first + 1));
    }
    return most;
}

}  // namespace ff
