// What a scene file's fields cannot make the game do: whole numbers it cannot hold are refused
// with the part and the key, and an object a behaviour requires is never missing.
#include <gtest/gtest.h>

#include "SceneLimits.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"

namespace ff {
namespace {

using nlohmann::json;
using test::SceneLimitsTest;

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

// A number too large for a float would place, turn or size an object at infinity.
TEST_F(SceneLimitsTest, ANumberBeyondAFloatIsRefused) {
    const std::vector<std::pair<json, std::string>> cases = {
        {{{"name", "X"}, {"position", {0, 0, 1e300}}}, "field \"position\" must hold numbers"},
        {{{"name", "X"}, {"scale", -1e39}}, "field \"scale\" must be a number or [x, y(, z)]"},
        {{{"name", "X"}, {"rotation", 1e39}}, "\"rotation\" must be degrees"},
        {{{"name", "X"}, {"body", {{"gravityScale", 1e300}}}},
         "body.gravityScale: must be a number"},
    };
    for (const auto& [object, refusal] : cases) {
        SCOPED_TRACE(object.dump());
        const std::string scene = NextScene();
        test.WriteScene(scene, json::array({object}));
        ASSERT_TRUE(test.Get().LoadSceneNow(scene));
        EXPECT_EQ(test.Get().ActiveSceneName(), "safe");
        const auto& lines = test.Get().GetLog().Lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_NE(lines[lines.size() - 2].find(scene + ".json: object \"X\": " + refusal),
                  std::string::npos)
            << lines[lines.size() - 2];
    }
}

// Needs one object and a list of them; may name another.
class Needy final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "Needy";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override {
        binder.Bind("target", target);
        binder.Bind("members", members);
        binder.Bind("other", other, FieldBinder::Use::Optional);
    }
    ObjectRef target, other;
    std::vector<ObjectRef> members;
};

struct NeedCase {
    json fields;
    const char* refusal;  // none: the scene loads
};

// The code uses what a behaviour requires without asking whether it is there: a file that
// names no object for it (null) is refused, as one naming a missing object is.
TEST_F(SceneLimitsTest, AnObjectABehaviourRequiresIsNeverNull) {
    test.registry.Add<Needy>();
    const std::vector<NeedCase> cases = {
        {{{"target", nullptr}, {"members", {"A"}}}, "field \"target\": must name an object"},
        {{{"target", "A"}, {"members", {"A", nullptr}}}, "field \"members\": must name an object"},
        {{{"target", "A"}, {"members", {"A"}}, {"other", nullptr}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        const std::string scene = NextScene();
        test.WriteScene(
            scene, json::array({{{"name", "A"},
                                 {"behaviours", {{{"type", "Needy"}, {"fields", c.fields}}}}}}));
        ASSERT_TRUE(test.Get().LoadSceneNow(scene));
        if (!c.refusal) {
            EXPECT_EQ(test.Get().ActiveSceneName(), scene) << LastLine();
            const auto* needy = test.Get().Find("A")->Get<Needy>();
            EXPECT_EQ(needy->target, test.Get().Find("A"));
            EXPECT_FALSE(needy->other);
            continue;
        }
        EXPECT_EQ(test.Get().ActiveSceneName(), "safe");
        const auto& lines = test.Get().GetLog().Lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_NE(lines[lines.size() - 2].find(scene + ".json: object \"A\": Needy: " + c.refusal),
                  std::string::npos)
            << lines[lines.size() - 2];
    }
}

}  // namespace
}  // namespace ff
