// What a scene file cannot make a body do: no damping below nought and no place at infinity,
// which would stop the physics.
#include <gtest/gtest.h>

#include <string>

#include "SceneLimits.h"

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

}  // namespace
}  // namespace ff
