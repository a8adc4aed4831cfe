// The part of a screen the game is laid out in: the whole screen from 4:3 to
// 21:9; a taller screen (a portrait window) gets the landscape game across its
// width with bands above and below, a wider one bands at the sides, so the
// game is always shown whole.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace ff {

inline constexpr float kNarrowestAspect = 4.0f / 3.0f;
inline constexpr float kWidestAspect = 21.0f / 9.0f;

struct GameArea {
    glm::ivec2 origin{0};  // top left, in the screen's pixels
    glm::ivec2 size{0};
};

inline GameArea GameAreaOf(glm::ivec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return {{0, 0}, screen};
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    GameArea area{{0, 0}, screen};
    if (aspect < kNarrowestAspect) {
        area.size.y = std::max(1, static_cast<int>(std::lround(screen.x / kNarrowestAspect)));
        area.origin.y = (screen.y - area.size.y) / 2;
    } else if (aspect > kWidestAspect) {
        area.size.x = std::max(1, static_cast<int>(std::lround(screen.y * kWidestAspect)));
        area.origin.x = (screen.x - area.size.x) / 2;
    }
    return area;
}

}  // namespace ff
