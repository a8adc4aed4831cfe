#include "play/SwitchRing.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace ff {

namespace {

// Of the radius: the band's outer and inner edges, and the dark edge's width.
constexpr float kOuter = 0.98f;
constexpr float kInner = 0.76f;
constexpr float kEdge = 0.045f;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kDark = 0xF0402010u;  // a deep navy, nearly opaque (0xAABBGGRR)

std::uint32_t RingPixel(float r) {
    if (r > kOuter || r < kInner) return 0;
    if (r > kOuter - kEdge || r < kInner + kEdge) return kDark;
    return kWhite;
}

// Four by four samples a pixel, so the ring's edges stay smooth when it is drawn large.
std::uint32_t SmoothPixel(int x, int y, float half) {
    constexpr int kSamples = 4;
    float weights[2] = {0.0f, 0.0f};  // white, dark
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            const float dx = (static_cast<float>(x) + (sx + 0.5f) / kSamples - half) / half;
            const float dy = (static_cast<float>(y) + (sy + 0.5f) / kSamples - half) / half;
            const std::uint32_t sample = RingPixel(std::sqrt(dx * dx + dy * dy));
            if (sample == kWhite) weights[0] += 1.0f;
            if (sample == kDark) weights[1] += 1.0f;
        }
    const float covered = weights[0] + weights[1];
    if (covered == 0.0f) return 0;
    // The colour of the samples covered, at their share of the pixel.
    const float white = weights[0] / covered;
    const auto channel = [white](std::uint32_t dark, std::uint32_t light) {
        return static_cast<std::uint32_t>(std::lround(static_cast<float>(dark) * (1.0f - white) +
                                                      static_cast<float>(light) * white));
    };
    const std::uint32_t r = channel(kDark & 0xFF, 0xFF);
    const std::uint32_t g = channel((kDark >> 8) & 0xFF, 0xFF);
    const std::uint32_t b = channel((kDark >> 16) & 0xFF, 0xFF);
    const float opaque = white + (1.0f - white) * static_cast<float>(kDark >> 24) / 255.0f;
    const auto a = static_cast<std::uint32_t>(
        std::lround(255.0f * opaque * covered / static_cast<float>(kSamples * kSamples)));
    return r | g << 8 | b << 16 | a << 24;
}

}  // namespace

Sprite MakeSwitchRing(int size) {
    auto picture = std::make_shared<Picture>();
    picture->name = "switch/ring";
    picture->width = picture->height = size;
    picture->rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const float half = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture->rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                          static_cast<std::size_t>(x)] = SmoothPixel(x, y, half);
    return picture;
}

}  // namespace ff
