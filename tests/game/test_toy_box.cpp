// The toy box from the menu, headless over the real game: its big button sits
// beside the other two and opens a toy scene, and the toy scenes then follow one
// another by themselves for ten minutes of game time without stalling.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TestGame.h"
#include "menu/MenuButtons.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

bool IsOwnToyScene(const std::string& scene) {
    return scene == "popPlay" || scene == "peekaboo";
}

class MenuRun {
  public:
    MenuRun() {
        game = std::make_unique<test::TestGame>();
        ok = game->Start() && game->RunUntilScene("menu");
    }
    Runtime& Get() { return game->Get(); }
    void Step() { game->Session().Step(); }
    // Presses and releases the middle of an interface button.
    bool Press(const std::string& name) {
        ObjectRef button = Get().Find(name);
        if (!button || !button->Get<UiElement>()) return false;
        const ScreenRect r = button->Get<UiElement>()->Rect();
        const glm::vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        Get().QueueInput({InputEvent::Kind::Down, 1, at});
        Step();
        Get().QueueInput({InputEvent::Kind::Up, 1, at});
        Step();
        return true;
    }
    bool ok = false;

  private:
    std::unique_ptr<test::TestGame> game;
};

TEST(ToyBoxTest, TheMenusThirdBigButtonIsAsBigAsTheOthersAndOpensAToyScene) {
    MenuRun run;
    ASSERT_TRUE(run.ok);
    const ScreenRect toy = run.Get().Find("ToyButton")->Get<UiElement>()->Rect();
    for (const char* other : {"RhymeButton", "PlayButton"}) {
        const ScreenRect r = run.Get().Find(other)->Get<UiElement>()->Rect();
        EXPECT_FLOAT_EQ(r.w, toy.w) << other;
        EXPECT_FLOAT_EQ(r.h, toy.h) << other;
        EXPECT_FLOAT_EQ(r.y, toy.y) << other;
        EXPECT_TRUE(r.x + r.w <= toy.x || toy.x + toy.w <= r.x) << other << " overlaps it";
    }
    const glm::ivec2 screen = run.Get().ScreenSize();
    EXPECT_GE(toy.x, 0.0f);
    EXPECT_LE(toy.x + toy.w, static_cast<float>(screen.x));
    ASSERT_TRUE(run.Press("ToyButton"));
    run.Step();
    const auto& toys = MenuButtons::ToyScenes();
    EXPECT_NE(std::find(toys.begin(), toys.end(), run.Get().ActiveSceneName()), toys.end())
        << run.Get().ActiveSceneName();
}

TEST(ToyBoxTest, TenMinutesOfToyScenesFollowOneAnotherWithoutStalling) {
    MenuRun run;
    ASSERT_TRUE(run.ok);
    ASSERT_TRUE(run.Press("ToyButton"));
    std::string scene = run.Get().ActiveSceneName();
    double since = run.Get().Time();
    std::map<std::string, int> visits;
    int bySelf = 0;
    while (run.Get().Time() < 600.0) {
        run.Step();
        const std::string now = run.Get().ActiveSceneName();
        if (now != scene) {
            if (IsOwnToyScene(scene)) {
                // A toy scene of its own accord hands on to another toy scene.
                const auto& toys = MenuButtons::ToyScenes();
                EXPECT_NE(std::find(toys.begin(), toys.end(), now), toys.end()) << now;
                EXPECT_NE(now, scene);
                ++bySelf;
            }
            scene = now;
            since = run.Get().Time();
            ++visits[scene];
            continue;
        }
        const double stay = run.Get().Time() - since;
        if (IsOwnToyScene(scene)) {
            ASSERT_LE(stay, 60.0) << scene << " stalled";
        } else if (stay > 4.0) {
            // The egg-break game waits for the child's answers: the child goes
            // home and opens the toy box again.
            if (scene == "menu")
                run.Press("ToyButton");
            else
                run.Press("HomeButton");
        }
    }
    EXPECT_GE(visits["popPlay"], 2);
    EXPECT_GE(visits["peekaboo"], 2);
    EXPECT_GE(bySelf, 8);
}

}  // namespace
}  // namespace ff
