// What a scene file cannot make a particle effect do: it stays within its count however fast
// or large a burst the file asks for; and an effect with draws of its own leaves the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneLimits.h"
#include "platform/scene/ParticleSystem.h"

namespace ff {
namespace {

using nlohmann::json;
using test::SceneLimitsTest;

struct FloodCase {
    const char* what;
    json particles;
    std::size_t most;  // particles alive at any time
};

// A rate or a burst beyond what the system holds fills it and no more, at once: the frame
// does not count out the particles it cannot hold.
TEST_F(SceneLimitsTest, AParticleFloodFillsTheSystemAndNoMore) {
    const std::vector<FloodCase> cases = {
        {"a rate no frame can count down",
         {{"pictures", {"dot"}}, {"rate", 1e30}, {"max", 40}, {"lifetime", {5, 5}}},
         40},
        {"a burst larger than the system",
         {{"pictures", {"dot"}}, {"burst", 10000}, {"max", 25}, {"rate", 0}},
         25},
        {"a burst looping each frame",
         {{"pictures", {"dot"}}, {"burst", 10000}, {"loop", true}, {"duration", 0}},
         500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json particles = c.particles;
        particles["playOnAwake"] = true;
        const std::string scene = NextScene();
        test.WriteScene(scene, json::array({{{"name", "Flood"}, {"particles", particles}}}));
        ASSERT_TRUE(test.Get().LoadSceneNow(scene));
        ASSERT_EQ(test.Get().ActiveSceneName(), scene) << LastLine();
        const auto* system = test.Get().Find("Flood")->Get<ParticleSystem>();
        std::size_t most = 0;
        for (int frame = 0; frame < 30; ++frame) {
            test.Run(1.0 / 60);
            most = std::max(most, system->Particles().size());
        }
        EXPECT_EQ(most, c.most);
    }
}

// The game's next draw after a burst: the same as with no burst at all when the effect
// draws from its own stream, and the same burst from the same place.
TEST_F(SceneLimitsTest, AnEffectWithDrawsOfItsOwnLeavesTheGamesDrawsAsTheyWere) {
    auto nextDraw = [this](bool burst, bool own) {
        const std::string scene = NextScene();
        json objects = json::array({{{"name", "Keeper"}}});
        if (burst)
            objects.push_back(
                {{"name", "Burst"},
                 {"position", {1.5, -2.0, 0.0}},
                 {"particles",
                  {{"pictures", {"dot"}}, {"burst", 9}, {"rate", 0}, {"ownDraws", own}}}});
        test.WriteScene(scene, objects);
        EXPECT_TRUE(test.Get().LoadSceneNow(scene));
        test.Get().GetRandom().Seed(11);
        test.Run(1.0 / 60);
        const auto* system = burst ? test.Get().Find("Burst")->Get<ParticleSystem>() : nullptr;
        const float firstX = system ? system->Particles().front().velocity.x : 0.0f;
        return std::make_pair(test.Get().GetRandom().NextSeed(), firstX);
    };
    const auto none = nextDraw(false, false);
    const auto own = nextDraw(true, true);
    EXPECT_EQ(own.first, none.first);
    EXPECT_NE(nextDraw(true, false).first, none.first);
    EXPECT_EQ(nextDraw(true, true).second, own.second);
}

}  // namespace
}  // namespace ff
