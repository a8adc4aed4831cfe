// The picture an upright window shows above the game: it is drawn, it fills the band
// above the game as far as it fits, and a landscape window shows none.
#include <gtest/gtest.h>

#include "platform/core/GameArea.h"
#include "platform/draw/TurnPicture.h"
#include "platform/media/OpaqueArea.h"

namespace ff {
namespace {

TEST(TurnPicture, IsDrawnWithAShapeInsideItsFrame) {
    const auto picture = MakeTurnPicture();
    ASSERT_GT(picture->width, 0);
    ASSERT_EQ(picture->rgba.size(), static_cast<size_t>(picture->width) * picture->height);
    const PixelRect opaque = OpaqueArea(*picture);
    EXPECT_LT(opaque.right - opaque.left, picture->width + 1);
    // Both tablets and the arrow: ink in the left, middle and right thirds.
    for (int third = 0; third < 3; ++third) {
        int ink = 0;
        for (int y = 0; y < picture->height; ++y)
            for (int x = third * picture->width / 3; x < (third + 1) * picture->width / 3; ++x) {
                const std::uint32_t p = picture->rgba[static_cast<size_t>(y) * picture->width + x];
                if ((p >> 24) > 200 && (p & 0xffu) < 120) ++ink;  // opaque and not white
            }
        EXPECT_GT(ink, 500) << "third " << third;
    }
}

TEST(TurnPicture, FillsTheBandAboveTheGameAsFarAsItFits) {
    const auto picture = MakeTurnPicture();
    struct Case {
        glm::ivec2 output;
        bool shown;
    };
    for (const Case& c : {Case{{800, 1280}, true}, Case{{1080, 2340}, true}, Case{{600, 820}, true},
                          Case{{1024, 768}, false}, Case{{2340, 1080}, false}}) {
        std::array<glm::vec2, 4> corners{};
        ASSERT_EQ(TurnPictureCorners(c.output, *picture, corners), c.shown) << c.output.x;
        if (!c.shown) continue;
        const float band = static_cast<float>(GameAreaOf(c.output).origin.y);
        const glm::vec2 size = corners[2] - corners[0];
        EXPECT_GE(corners[0].x, 0.0f);
        EXPECT_GE(corners[0].y, 0.0f);
        EXPECT_LE(corners[2].x, static_cast<float>(c.output.x));
        EXPECT_LE(corners[2].y, band);
        // As large as fits: it meets the band's margin across or down.
        EXPECT_TRUE(size.y >= 0.8f * band || size.x >= 0.8f * c.output.x) << c.output.x;
        EXPECT_NEAR(size.x / size.y, static_cast<float>(picture->width) / picture->height, 1e-3f);
    }
}

}  // namespace
}  // namespace ff
