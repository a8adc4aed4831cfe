// The game's area in the real game: a portrait window shows the landscape game across
// its width.
#include <gtest/gtest.h>

#include "TestGame.h"

namespace ff {
namespace {

TEST(GameArea, APortraitScreenLaysTheGameOutInLandscape) {
    SessionOptions options;
    options.size = std::make_pair(800, 1280);
    test::TestGame game(options);
    ASSERT_TRUE(game.Start()) << game.startError;
    ASSERT_TRUE(game.RunUntilScene("menu"));
    EXPECT_EQ(game.Get().ScreenSize(), glm::ivec2(800, 600));
}

}  // namespace
}  // namespace ff
