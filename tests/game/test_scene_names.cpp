// Object names in scene and template files: two objects of one name in different branches
// of a file are refused, naming the file, the name and both paths, and the game falls back;
// an object and one of its own may share a name, and so may copies made while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "TestGame.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneDef.h"
#include "rhyme/RhymeControllerBase.h"

namespace ff {
namespace {

using nlohmann::json;

// Names another object, as the game's behaviours do.
class Pointing final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "Pointing";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override {
        binder.Bind("other", other, FieldBinder::Use::Optional);
    }
    ObjectRef other;
};

json Named(const std::string& name, json children = json::array()) {
    json object = {{"name", name}};
    if (!children.empty()) object["children"] = std::move(children);
    return object;
}

json PointingAt(json object, const std::string& other) {
    object["behaviours"] = {{{"type", "Pointing"}, {"fields", {{"other", other}}}}};
    return object;
}

enum class File { kScene, kTemplate };

struct NameCase {
    const char* what;
    File file;
    // A scene's objects, or the one object of the template "Pair", copied twice.
    json objects;
    // The name and the paths of the two objects the file is refused for; none: it loads.
    std::string name, firstPath, secondPath;
};

bool Refused(const NameCase& c) {
    return !c.name.empty();
}

class SceneNamesTest : public ::testing::TestWithParam<NameCase> {
  protected:
    void SetUp() override {
        test.registry.Add<Pointing>();
        test.WriteScene("safe", json::array({Named("Spark")}));
        test.Get().SetFallbackScene("named", "safe");
    }
    std::string Line(const std::string& folder, const std::string& file) const {
        const NameCase& c = GetParam();
        return (test.AssetDir() / folder / file).string() + ": two objects are named \"" + c.name +
               "\": \"" + c.firstPath + "\" and \"" + c.secondPath + "\"";
    }
    const std::vector<std::string>& Lines() { return test.Get().GetLog().Lines(); }
    bool Logged(const std::string& line) {
        return std::find(Lines().begin(), Lines().end(), line) != Lines().end();
    }

    test::TestGameRuntime test;
};

TEST_P(SceneNamesTest, AreRefusedWithBothPathsOrLoad) {
    const NameCase& c = GetParam();
    if (c.file == File::kScene) {
        test.WriteScene("named", c.objects);
        ASSERT_TRUE(test.Get().LoadSceneNow("named"));
        if (Refused(c)) {
            EXPECT_TRUE(Logged("Cannot load scene \"named\": " + Line("scenes", "named.json")))
                << testing::PrintToString(Lines());
            EXPECT_TRUE(Logged("Loading \"safe\" in place of \"named\""));
            EXPECT_EQ(test.Get().ActiveSceneName(), "safe");
            return;
        }
        EXPECT_EQ(test.Get().ActiveSceneName(), "named") << testing::PrintToString(Lines());
        // A field finds the outer of the two.
        for (auto& root : test.Get().Roots())
            for (auto* pointing : root->GetInSubtree<Pointing>()) {
                ASSERT_TRUE(pointing->other);
                EXPECT_EQ(pointing->other->Path(), pointing->other->Name());
            }
        return;
    }
    test.WriteTemplate("Pair", c.objects);
    ASSERT_TRUE(test.Get().LoadSceneNow("safe"));
    const ObjectRef first = test.Get().Instantiate("Pair");
    const ObjectRef second = test.Get().Instantiate("Pair");
    test.Run(0.1);
    EXPECT_EQ(test.Get().ActiveSceneName(), "safe");
    if (Refused(c)) {
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        EXPECT_TRUE(Logged("Cannot copy template \"Pair\": " + Line("templates", "Pair.json")))
            << testing::PrintToString(Lines());
        return;
    }
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Each copy's field names the object of its own copy.
    for (const ObjectRef& copy : {first, second})
        for (auto* pointing : copy->GetInSubtree<Pointing>()) {
            ASSERT_TRUE(pointing->other);
            const SceneObject* top = pointing->other.get();
            while (top->Parent()) top = top->Parent();
            EXPECT_EQ(top, copy.get()) << pointing->other->Path();
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneNamesTest,
    ::testing::Values(
        NameCase{"two siblings", File::kScene,
                 json::array({Named("Holder", json::array({Named("iceMom"), Named("iceMom")}))}),
                 "iceMom", "Holder/iceMom", "Holder/iceMom"},
        NameCase{"two at the top", File::kScene, json::array({Named("iceMom"), Named("iceMom")}),
                 "iceMom", "iceMom", "iceMom"},
        NameCase{"one at the top, one held in another branch, named by a field", File::kScene,
                 json::array({PointingAt(Named("Controller"), "iceMom"),
                              Named("iceMom", json::array({Named("lolliMom")})),
                              Named("iceMomHolder", json::array({Named("iceMom")}))}),
                 "iceMom", "iceMom", "iceMomHolder/iceMom"},
        NameCase{"cousins at different depths", File::kScene,
                 json::array({Named("Root",
                                    json::array({Named("Holder", json::array({Named("iceMom")}))})),
                              Named("Other", json::array({Named("iceMom")}))}),
                 "iceMom", "Root/Holder/iceMom", "Other/iceMom"},
        NameCase{"an object and one of its own", File::kScene,
                 json::array({PointingAt(Named("Controller"), "dadEgg"),
                              Named("dadEgg", json::array({Named("dadEgg")}))}),
                 "", "", ""},
        NameCase{"a template with two of one name", File::kTemplate,
                 Named("Pair", json::array({Named("Left", json::array({Named("Spark")})),
                                            Named("Right", json::array({Named("Spark")}))})),
                 "Spark", "Pair/Left/Spark", "Pair/Right/Spark"},
        NameCase{"a template copied twice, a name of the scene in it", File::kTemplate,
                 PointingAt(Named("Pair", json::array({Named("Left"), Named("Spark")})), "Spark"),
                 "", "", ""}),
    [](const testing::TestParamInfo<NameCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// The real files: every scene and template of the source tree reads without a refusal, and
// every scene loads in the game.
TEST(SceneNames, EveryShippedFileLoads) {
    namespace fs = std::filesystem;
    const fs::path source = FF_SOURCE_ASSETS;
    std::vector<std::string> scenes;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : fs::directory_iterator(source / folder)) {
            const std::string file = entry.path().string();
            const json document = json::parse(std::ifstream(entry.path()));
            if (std::string(folder) == "scenes") {
                EXPECT_NO_THROW(ParseScene(document, file)) << file;
                scenes.push_back(entry.path().stem().string());
            } else {
                EXPECT_NO_THROW(ParseObject(document, file, "")) << file;
            }
        }
    ASSERT_GE(scenes.size(), 13u);
    for (const auto& scene : scenes) {
        test::TestGame game;
        ASSERT_TRUE(game.Start()) << game.startError;
        // Past start-up, which reads the catalogue the scenes draw from.
        ASSERT_TRUE(game.RunUntilScene("menu"));
        EXPECT_TRUE(game.Get().LoadSceneNow(scene)) << scene;
        EXPECT_EQ(game.Get().ActiveSceneName(), scene);
        for (const auto& line : game.Get().GetLog().Lines())
            EXPECT_EQ(line.find("Cannot load scene"), std::string::npos) << line;
    }
}

// A member's picture named at the top of the scene, with no holder to slide in with (what a
// field found when another object took the picture's name): the others come in, the scene
// plays on.
TEST(SceneNames, ARhymeMemberWithNoHolderIsLeftOut) {
    namespace fs = std::filesystem;
    test::ScratchDir dir;
    const fs::path built = FF_ASSET_DIR;
    for (const auto& entry : fs::directory_iterator(built))
        if (entry.path().filename() != "scenes")
            fs::create_symlink(fs::absolute(entry.path()), dir.Path() / entry.path().filename());
    fs::copy(built / "scenes", dir.Path() / "scenes");
    const fs::path file = dir.Path() / "scenes" / "rhymeFunkey.json";
    json scene = json::parse(std::ifstream(file));
    for (auto& object : scene["objects"])
        if (object["name"] == "RhymeController")
            for (const char* field : {"iceCreamSets", "lolliPopSets"})
                object["behaviours"][0]["fields"][field][1] = "Background";
    std::ofstream(file) << scene.dump(1);

    SessionOptions options = test::TestSessionOptions(dir.Path());
    options.scene = "rhymeFunkey";
    GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    const auto holderOf = [&](std::size_t member) {
        auto controller = session.GetRuntime().Find("RhymeController");
        const auto& sets = controller->Get<RhymeControllerBase>()->fingerSets;
        return sets.at(member)->Parent();
    };
    for (int frame = 0; frame < 60 * 20; ++frame) session.Step();
    EXPECT_EQ(session.GetRuntime().ActiveSceneName(), "rhymeFunkey");
    EXPECT_EQ(holderOf(1), nullptr);
    for (std::size_t member : {0u, 2u, 3u, 4u}) {
        ASSERT_NE(holderOf(member), nullptr) << member;
        EXPECT_TRUE(holderOf(member)->ActiveSelf()) << member;
    }
}

}  // namespace
}  // namespace ff
