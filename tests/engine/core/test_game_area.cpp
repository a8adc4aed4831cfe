// The game's area of a screen: the whole screen from 4:3 to 21:9, the landscape
// game across a portrait window's width, bands at the sides of an ultra-wide one.
#include <gtest/gtest.h>

#include "platform/core/GameArea.h"

namespace ff {
namespace {

TEST(GameArea, EveryScreenShapeShowsTheWholeLandscapeGame) {
    struct Case {
        glm::ivec2 screen, origin, size;
    };
    const Case cases[] = {
        {{1920, 1080}, {0, 0}, {1920, 1080}},  // 16:9
        {{1024, 768}, {0, 0}, {1024, 768}},    // exactly 4:3
        {{2340, 1080}, {0, 0}, {2340, 1080}},  // a phone at 19.5:9
        {{2520, 1080}, {0, 0}, {2520, 1080}},  // exactly 21:9
        {{800, 1280}, {0, 340}, {800, 600}},   // a portrait window
        {{1000, 1000}, {0, 125}, {1000, 750}},
        {{3440, 1080}, {460, 0}, {2520, 1080}},  // ultra-wide
        {{0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        const GameArea area = GameAreaOf(c.screen);
        EXPECT_EQ(area.size, c.size);
        EXPECT_EQ(area.origin, c.origin);
    }
}

}  // namespace
}  // namespace ff
