// What a scene file cannot make a body do: no damping below nought and no place at infinity,
// which would stop the physics; and how a label's text is drawn, read from the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SceneLimits.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

using nlohmann::json;
using test::SceneLimitsTest;

// Box2D stops the program on a body with a negative damping or placed at no number: the
// physics takes none from a file or from a behaviour that threw an object beyond all numbers.
TEST_F(SceneLimitsTest, ABodyGetsNoDampingBelowNoughtAndNoPlaceAtInfinity) {
    const std::string scene = NextScene();
    test.WriteScene(scene, json::array({{{"name", "Damped"},
                                         {"collider", {{"shape", "circle"}, {"radius", 1}}},
                                         {"body", {{"linearDamping", -3}, {"angularDamping", -1}}}},
                                        {{"name", "Far"},
                                         {"position", {3e38, 3e38}},
                                         {"scale", 3e38},
                                         {"children",
                                          {{{"name", "Farther"},
                                            {"position", {3e38, 0}},
                                            {"collider", {{"shape", "circle"}, {"radius", 1}}},
                                            {"body", json::object()}}}}}}));
    ASSERT_TRUE(test.Get().LoadSceneNow(scene));
    EXPECT_EQ(test.Get().ActiveSceneName(), scene) << LastLine();
    test.Run(0.5);
    EXPECT_TRUE(test.Get().Find("Damped"));
    EXPECT_TRUE(test.Get().Find("Farther"));
}

// A label takes its shadow, plate and line breaking from the file; a breaking it does
// not know refuses the scene with a message naming it.
TEST_F(SceneLimitsTest, ALabelReadsItsShadowPlateAndBreakingAndRefusesAStrangeBreaking) {
    const std::string scene = NextScene();
    const json label = {{"text", "HERE I AM, HOW DO YOU DO?"},
                        {"shadow", {0, 0, 0.2, 0.5}},
                        {"plate", {1, 1, 1, 0.8}},
                        {"breaking", "phrases"}};
    test.WriteScene(scene,
                    json::array({{{"name", "Words"}, {"ui", json::object()}, {"label", label}}}));
    ASSERT_TRUE(test.Get().LoadSceneNow(scene));
    ASSERT_EQ(test.Get().ActiveSceneName(), scene) << LastLine();
    const TextLabel* read = test.Get().Find("Words")->Get<TextLabel>();
    EXPECT_EQ(read->shadow, (Color{0, 0, 0.2f, 0.5f}));
    EXPECT_EQ(read->plate, (Color{1, 1, 1, 0.8f}));
    EXPECT_EQ(read->breaking, LineBreaking::Phrases);

    json strange = label;
    strange["breaking"] = "sentences";
    const std::string refused = NextScene();
    test.WriteScene(refused,
                    json::array({{{"name", "Words"}, {"ui", json::object()}, {"label", strange}}}));
    test.Get().LoadSceneNow(refused);
    EXPECT_NE(test.Get().ActiveSceneName(), refused);
    const auto& lines = test.Get().GetLog().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("unknown line breaking \"sentences\"") != std::string::npos;
    })) << LastLine();
}

}  // namespace
}  // namespace ff
