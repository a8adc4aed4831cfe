// What a scene file cannot make the game do: whole numbers it cannot hold are refused with
// the part and the key, and a particle effect stays within its count however fast or large
// a burst the file asks for.
#include <gtest/gtest.h>

#include <algorithm>

#include "PngWrite.h"
#include "TestRuntime.h"
#include "platform/render/ParticleSystem.h"

namespace ff {
namespace {

using nlohmann::json;

class SceneLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test.WriteScene("safe", json::array({{{"name", "Keeper"}}}));
        ASSERT_TRUE(
            test::WritePng(test.AssetDir() / "pictures" / "dot.png", 2, 2, 255, 255, 255, 255));
    }
    const std::string& LastLine() { return test.Get().GetLog().Lines().back(); }
    // Scenes are read once a run: each case writes one of its own.
    std::string NextScene() {
        const std::string name = "limits" + std::to_string(++scenes);
        test.Get().SetFallbackScene(name, "safe");
        return name;
    }
    int scenes = 0;

    test::TestRuntime test;
};

struct WholeCase {
    const char* part;
    json fields;
    const char* refusal;  // a part of the log line
};

TEST_F(SceneLimitsTest, AWholeNumberTheGameCannotHoldIsRefused) {
    const std::vector<WholeCase> cases = {
        {"sprite",
         {{"picture", "dot"}, {"order", 2147483648.0}},
         "sprite.order: must be a number from -2147483648 to 2147483647"},
        {"sprite",
         {{"picture", "dot"}, {"order", -1e300}},
         "sprite.order: must be a number from -2147483648 to 2147483647"},
        {"particles",
         {{"pictures", {"dot"}}, {"max", 1e6}},
         "particles.max: must be a number from 0 to 10000"},
        {"particles",
         {{"pictures", {"dot"}}, {"burst", -1}},
         "particles.burst: must be a number from 0 to 10000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        const std::string scene = NextScene();
        test.WriteScene(scene, json::array({{{"name", "X"}, {c.part, c.fields}}}));
        ASSERT_TRUE(test.Get().LoadSceneNow(scene));
        EXPECT_EQ(test.Get().ActiveSceneName(), "safe");
        const auto& lines = test.Get().GetLog().Lines();
        ASSERT_GE(lines.size(), 2u);
        const std::string& refusal = lines[lines.size() - 2];
        EXPECT_NE(refusal.find(scene + ".json: object \"X\": " + c.refusal), std::string::npos)
            << refusal;
        EXPECT_EQ(LastLine(), "Loading \"safe\" in place of \"" + scene + "\"");
    }
    // The largest and the smallest it can hold still load, their fractions dropped.
    const std::string scene = NextScene();
    test.WriteScene(scene, json::array({{{"name", "X"}, {"sprite", {{"order", -2147483648.5}}}},
                                        {{"name", "Y"}, {"sprite", {{"order", 2147483647.5}}}}}));
    ASSERT_TRUE(test.Get().LoadSceneNow(scene));
    EXPECT_EQ(test.Get().ActiveSceneName(), scene) << LastLine();
}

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

}  // namespace
}  // namespace ff
