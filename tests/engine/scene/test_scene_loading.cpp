// Scene loading on its own, over a stage that only notes what it is asked: which scene a
// request ends in through redirects, the substitution, fallbacks and their stand-ins,
// built-in scenes and files still arriving, and when the stage sees it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/core/Log.h"
#include "platform/headless/FileDecoder.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/SceneStage.h"

namespace ff {
namespace {

using nlohmann::json;

class NotingStage : public SceneStage {
  public:
    explicit NotingStage(std::vector<std::string>& journal) : journal(journal) {}
    void ClearScene() override { journal.push_back("clear"); }
    // The number is how many objects the stage was handed: scene "b" gives "start b (2)".
    void StartScene(const std::string& name, const std::vector<ObjectRef>& fresh) override {
        journal.push_back("start " + name + " (" + std::to_string(fresh.size()) + ")");
    }
    void SceneStarted() override { journal.push_back("started"); }

  private:
    std::vector<std::string>& journal;
};

// Scene files "a" (one object) and "b" (two); the test runtime only makes the objects.
class SceneLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test.WriteScene("a", json::array({{{"name", "One"}}}));
        test.WriteScene("b", json::array({{{"name", "One"}}, {{"name", "Two"}}}));
        log.Capture(true);
    }
    // The three lines one successful load leaves, in order. They carry no object count, so compare
    // them with Names() and not with the journal itself.
    std::vector<std::string> Loaded(const std::string& name) {
        return {"clear", "start " + name, "started"};
    }
    // The journal without the object counts, for the cases that are about names.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // A line without " (" makes find return npos, and substr then keeps it whole, so "clear"
        // and "started" pass through unchanged.
        for (const auto& line : journal) names.push_back(line.substr(0, line.find(" (")));
        return names;
    }
    // Looks for a part of a line, so a test need not know the full wording. It has lines to search
    // because SetUp turns capturing on.
    bool Logged(const std::string& part) const {
        for (const auto& line : log.Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // The order of these members matters: each is built from ones above it, down to the loader,
    // which needs the library, the assets, the log and the stage. Moving one up would hand out a
    // reference to something not yet built.
    test::TestRuntime test;
    Log log;
    AssetStore assets{test.AssetDir(), log, std::make_shared<FileDecoder>()};
    SceneLibrary library{test.Get(), assets, test.registry};
    std::vector<std::string> journal;
    NotingStage stage{journal};
    SceneLoading loading{library, assets, log, nullptr, stage};
};

TEST_F(SceneLoadingTest, ALoadTakesEffectAtTheEndOfTheFrameAndTheStageSeesItInOrder) {
    loading.Load("b");
    // Load only notes the request; the stage hears nothing until FinishFrame.
    EXPECT_TRUE(journal.empty());
    loading.FinishFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"clear", "start b (2)", "started"}));
    EXPECT_EQ(loading.ActiveSceneName(), "b");
    // The request was used up by the first FinishFrame, so another one adds no lines.
    loading.FinishFrame();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(SceneLoadingTest, TheRedirectIsAskedWithEachRequestedLoad) {
    std::vector<std::string> asked;
    loading.SetRedirect([&](const std::string& name) {
        asked.push_back(name);
        return name == "a" ? std::string("b") : name;
    });
    loading.Load("a");
    loading.FinishFrame();
    EXPECT_EQ(Names(), Loaded("b"));
    EXPECT_TRUE(loading.LoadNow("a"));  // a load at once is not redirected
    // One entry shows two things: LoadNow did not ask, and the answer "b" was not itself put
    // through the redirect again.
    EXPECT_EQ(asked, (std::vector<std::string>{"a"}));
    EXPECT_EQ(loading.ActiveSceneName(), "a");
}

TEST_F(SceneLoadingTest, TheSubstitutionReplacesTheFirstRequestOnlyAndABrokenOneFallsBack) {
    loading.Substitute("a", "b");
    // The first load of "a" ends in "b" and uses the substitution up, so the second one really
    // loads "a". The expected journal is therefore three lines for "b" followed by three for "a".
    EXPECT_TRUE(loading.LoadNow("a"));
    EXPECT_TRUE(loading.LoadNow("a"));
    std::vector<std::string> both = Loaded("b");
    for (const auto& line : Loaded("a")) both.push_back(line);
    EXPECT_EQ(Names(), both);

    journal.clear();
    loading.Substitute("a", "missing");
    EXPECT_TRUE(loading.LoadNow("a"));
    // Only the lines of "a" appear: the failed try at "missing" is logged but never gets as far as
    // clearing the stage, and the scene first asked for is loaded after all.
    EXPECT_EQ(Names(), Loaded("a"));
    EXPECT_TRUE(Logged("Cannot load scene \"missing\""));
}

TEST_F(SceneLoadingTest, AFallbackLoadsAfterItsStandInAndAChainOfThemEnds) {
    loading.SetFallback("broken", "a", [this] { journal.push_back("stand-in"); });
    EXPECT_TRUE(loading.LoadNow("broken"));
    std::vector<std::string> expected{"stand-in"};
    for (const auto& line : Loaded("a")) expected.push_back(line);
    EXPECT_EQ(Names(), expected);
    EXPECT_TRUE(Logged("Loading \"a\" in place of \"broken\""));

    journal.clear();
    // Neither "x" nor "y" has a file and each names the other as its fallback, so following them
    // without a limit would never end.
    loading.SetFallback("x", "y", [this] { journal.push_back("for x"); });
    loading.SetFallback("y", "x", [this] { journal.push_back("for y"); });
    EXPECT_FALSE(loading.LoadNow("x"));
    EXPECT_EQ(journal, (std::vector<std::string>{"for x", "for y", "for x"}));
    EXPECT_EQ(loading.ActiveSceneName(), "a");
}

TEST_F(SceneLoadingTest, AStandInThatThrowsIsOneLogLineAndTheFallbackStillLoads) {
    loading.SetFallback("broken", "b", [] { throw std::runtime_error("no menu"); });
    EXPECT_TRUE(loading.LoadNow("broken"));
    EXPECT_EQ(Names(), Loaded("b"));
    EXPECT_TRUE(Logged("Error in the stand-in for \"broken\": no menu"));
}

TEST_F(SceneLoadingTest, ARequestedSceneWaitsForItsFileAndTheRunningOneStays) {
    bool here = false;
    // Only "b.json" is reported as still on its way, and only until the flag is set; "a" can
    // therefore load at once. The flag is captured by reference so that the change below is seen.
    loading.SetFileArrived(
        [&](const std::filesystem::path& file) { return here || file.filename() != "b.json"; });
    EXPECT_TRUE(loading.LoadNow("a"));
    journal.clear();
    loading.Load("b");
    // An absent file keeps the request waiting from frame to frame; it is neither dropped nor
    // treated as a failed load.
    for (int frame = 0; frame < 3; ++frame) loading.FinishFrame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(loading.ActiveSceneName(), "a");
    here = true;
    // No second Load is needed: the waiting request goes through on the first frame that finds the
    // file.
    loading.FinishFrame();
    EXPECT_EQ(Names(), Loaded("b"));
}

TEST_F(SceneLoadingTest, BuiltInScenesLoadWithoutAFileAndOnlyPlainNamesAreScenes) {
    loading.AddBuiltIn("inside", {{"name", "inside"}, {"objects", json::array({{{"name", "X"}}})}});
    EXPECT_TRUE(loading.LoadNow("inside"));
    EXPECT_EQ(journal, (std::vector<std::string>{"clear", "start inside (1)", "started"}));
    struct Case {
        const char* name;
        bool scene;
    };
    // HasScene answers for scene files only, so it denies "inside" although LoadNow has just
    // loaded it. A path or a file name is no scene name either, even where it would lead to the
    // file of "a".
    for (const Case& c : {Case{"a", true}, Case{"inside", false}, Case{"missing", false},
                          Case{"", false}, Case{"../a", false}, Case{"a.json", false}})
        EXPECT_EQ(loading.HasScene(c.name), c.scene) << c.name;
}

TEST_F(SceneLoadingTest, AnUnknownSceneIsReportedAndTheStageIsLeftAlone) {
    EXPECT_TRUE(loading.LoadNow("a"));
    journal.clear();
    // The failure has to be found before the stage is cleared, or the running scene would be lost.
    // The same holds for the request made with Load below.
    EXPECT_FALSE(loading.LoadNow("nothing"));
    loading.Load("nothing");
    loading.FinishFrame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(loading.ActiveSceneName(), "a");
    EXPECT_TRUE(Logged("Cannot load scene \"nothing\""));
}

}  // namespace
}  // namespace ff
