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

}  // namespace

Sprite MakeSwitchRing(int size) {
    auto picture = std::make_shared<Picture>();
    picture->name = "switch/ring";
    picture->width = picture->height = size;
    picture->rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const float half = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            picture->rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                          static_cast<std::size_t>(x)] = RingPixel(std::sqrt(dx * dx + dy * dy));
        }
    return picture;
}

}  // namespace ff
