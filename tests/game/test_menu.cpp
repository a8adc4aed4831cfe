// Navigation odds, the scene buttons' 3-s delay, store links and screen fitting.
#include <gtest/gtest.h>

#include <map>

#include "PngWrite.h"
#include "TestGame.h"
#include "catalogue/GameState.h"
#include "game/GameBehaviours.h"
#include "menu/CameraResize.h"
#include "menu/MenuButtons.h"
#include "menu/StoreLinks.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

using nlohmann::json;

// ASSERT_TRUE in a helper leaves only the helper, so a picture that can't be written marks the
// test as failed but the calling test still runs on.
void WritePicture(const std::filesystem::path& file, int w, int h) {
    ASSERT_TRUE(test::WritePng(file, w, h, 200, 100, 50, 255));
}

TEST(Navigation, EachDrawMapsToItsSceneWithTheFixedOdds) {
    std::map<std::string, int> rhymes, plays;
    // The rhyme draw starts at 1 and the play draw at 0, so there are 14 and 15 draws. The
    // expected counts add up to the same totals, 3 + 6 + 5 = 14 and 5 + 5 + 5 = 15, and whole maps
    // are compared, so a draw that led to some other scene name would fail too.
    for (int r = 1; r <= 14; ++r) ++rhymes[MenuButtons::RhymeSceneFor(r)];
    for (int r = 0; r <= 14; ++r) ++plays[MenuButtons::PlaySceneFor(r)];
    EXPECT_EQ(rhymes,
              (std::map<std::string, int>{{"rhyme", 3}, {"rhymeFunkey", 6}, {"rhymeEggBreak", 5}}));
    EXPECT_EQ(plays,
              (std::map<std::string, int>{{"scene2", 5}, {"scene3", 5}, {"eggFallGame", 5}}));
}

TEST(StoreAddresses, TheIdentifierIsTheValueOfTheIdKeyAndCannotAddOthers) {
    StoreLinks links;
    links.appDetailsAddress = "https://store.example/details?id=";
    EXPECT_EQ(links.AppDetails("com.example.fingers"),
              "https://store.example/details?id=com.example.fingers");
    // An unescaped & or = would let the identifier add a second key to the address. They have to
    // come out as %26 and %3D, and the space as %20, while the dots of the plain identifier above
    // stay as they are.
    EXPECT_EQ(links.AppDetails("a&b=c d"), "https://store.example/details?id=a%26b%3Dc%20d");
}

class MenuSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameBehaviours(test.registry); }
    // The group "Buttons" carries the MenuButtons behaviour and its child "Home" calls
    // OpenPlaystore on it by target name. The child sits at the middle of the screen, which is why
    // the taps below go to (960, 540).
    json ButtonsGroup() {
        json button = {{"name", "Home"},
                       {"ui", {{"anchor", {0.5, 0.5}}, {"size", {100, 100}}}},
                       {"image", {{"color", {1, 1, 1, 1}}}},
                       {"button",
                        {{"target", "Buttons"},
                         {"behaviour", "MenuButtons"},
                         {"operation", "OpenPlaystore"},
                         {"argument", "com.example.game"}}}};
        return {{"name", "Buttons"},
                {"ui", {{"stretch", true}}},
                {"behaviours",
                 {{{"type", "MenuButtons"},
                   {"fields", {{"appDetailsAddress", "https://store.example/details?id="}}}}}},
                {"children", json::array({button})}};
    }
    test::TestGameRuntime test{{1920, 1080}};
};

TEST_F(MenuSceneTest, OutsideTheMenuTheButtonsAppearThreeSecondsAfterTheStart) {
    test.WriteScene("scene9", json::array({ButtonsGroup()}));
    ASSERT_TRUE(test.Get().LoadSceneNow("scene9"));
    test.Run(1.0 / 60);
    EXPECT_FALSE(test.Get().Find("Home"));
    // This tap lands where the button will be later. It must open nothing, and it must not be
    // remembered once the button appears.
    test.Get().QueueInput({InputEvent::Kind::Down, 1, {960, 540}});
    test.Run(0.1);
    test.Get().QueueInput({InputEvent::Kind::Up, 1, {960, 540}});
    // The clock now stands near 0.02 + 0.1 + 2.7 = 2.82 s, just short of the three seconds. The
    // next 0.3 s carries it to about 3.12 s.
    test.Run(2.7);
    EXPECT_FALSE(test.Get().Find("Home"));
    EXPECT_EQ(dynamic_cast<HeadlessHost&>(test.Get().GetHost()).OpenedAddresses().size(), 0u);
    test.Run(0.3);
    EXPECT_TRUE(test.Get().Find("Home"));
    test.Get().QueueInput({InputEvent::Kind::Down, 1, {960, 540}});
    test.Run(0.1);
    test.Get().QueueInput({InputEvent::Kind::Up, 1, {960, 540}});
    test.Run(0.1);
    auto& opened = dynamic_cast<HeadlessHost&>(test.Get().GetHost()).OpenedAddresses();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.example/details?id=com.example.game");
}

TEST_F(MenuSceneTest, InTheMenuTheButtonsAreThereAtOnce) {
    test.WriteScene("menu", json::array({ButtonsGroup()}));
    ASSERT_TRUE(test.Get().LoadSceneNow("menu"));
    test.Run(1.0 / 60);
    EXPECT_TRUE(test.Get().Find("Home"));
}

struct FitCase {
    const char* scene;
    bool halloween;
    glm::vec3 scale;
};

TEST_F(MenuSceneTest, TheBackgroundIsStretchedOverTheViewOrCoversItInHalloweenRhymes) {
    WritePicture(test.AssetDir() / "pictures" / "bg.png", 2048, 1536);
    json objects = json::array(
        {{{"name", "Main Camera"},
          {"position", {0, 0, -10}},
          {"camera", {{"size", 5}}},
          {"behaviours", {{{"type", "CameraResize"}, {"fields", {{"background", "Background"}}}}}}},
         {{"name", "Background"}, {"sprite", {{"picture", "bg"}}}}});
    // With camera size 5 the view is 10 units high and 10 * 16 / 9 = 17.7778 wide. The picture
    // counts as 20.48 x 15.36 units, so the stretch is 17.7778 / 20.48 = 0.8680556 across and 10 /
    // 15.36 = 0.6510417 up. The Halloween flag alone, as in scene3, doesn't change that.
    const FitCase cases[] = {
        {"scene2", false, {0.8680556f, 0.6510417f, 1}},
        {"scene3", true, {0.8680556f, 0.6510417f, 1}},
        {"rhyme", false, {1, 1, 1}},  // rhyme scenes fit when their controller asks
    };
    for (const auto& c : cases) {
        test.State().isHalloweenScene = c.halloween;
        test.WriteScene(c.scene, objects);
        ASSERT_TRUE(test.Get().LoadSceneNow(c.scene));
        EXPECT_NEAR(test.State().aspect, 1.7777778f, 1e-6);
        // No frame is run between the load and this look, so the fit has to be done by the time
        // LoadSceneNow returns.
        glm::vec3 s = test.Get().Find("Background")->LocalScale();
        EXPECT_NEAR(s.x, c.scale.x, 1e-5) << c.scene;
        EXPECT_NEAR(s.y, c.scale.y, 1e-5) << c.scene;
    }
    // Asked for in a Halloween rhyme scene: covers, keeping the proportions.
    auto* resize = test.Get().Find("Main Camera")->Get<CameraResize>();
    test.State().isHalloweenScene = true;
    // The last scene loaded is still "rhyme", and the flag was set after its load, so Resize must
    // read it when called. Covering takes the larger of the two ratios for both axes: 0.8680556
    // fills the width and leaves the picture 13.33 units high over a view of 10.
    resize->Resize();
    glm::vec3 s = test.Get().Find("Background")->LocalScale();
    EXPECT_NEAR(s.x, 0.8680556f, 1e-5);
    EXPECT_NEAR(s.y, 0.8680556f, 1e-5);
}

}  // namespace
}  // namespace ff

namespace ff {
namespace {

TEST(ViewFitTest, TheMatchingHandStaysWholeOnATabletScreen) {
    for (auto size : {std::pair{1024, 768}, std::pair{1280, 720}}) {
        SessionOptions options;
        options.scene = "scene2";
        options.size = size;
        test::TestGame game(options);
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene("scene2"));
        game.Run(8.5);
        auto items = game.Get().DrawItems();
        for (const char* finger :
             {"dad_shadow", "mom_shadow", "bro_shadow", "sis_shadow", "baby_shadow"}) {
            auto object = game.Get().Find(finger);
            ASSERT_TRUE(object) << finger;
            bool found = false;
            // BoundsOf reports through found whether the finger is among the draw items at all;
            // without that check an empty rectangle could pass the edge tests below.
            ScreenRect r = BoundsOf(items, object.get(), found);
            ASSERT_TRUE(found) << finger;
            EXPECT_GE(r.x, 0.0f) << finger << " at " << size.first;
            EXPECT_LE(r.x + r.w, static_cast<float>(size.first)) << finger << " at " << size.first;
            EXPECT_GE(r.y, 0.0f) << finger << " at " << size.first;
        }
        // 16:9 keeps the hand's margin below the top; 4:3 is narrowed to the view's width.
        float expected = size.first == 1280 ? 0.9887294f : (1024.0f / 768.0f) / (16.0f / 9.0f);
        // For 1024x768 the expected scale is 1.3333 / 1.7778 = 0.75, the share of a 16:9 view's
        // width that a 4:3 view still has.
        EXPECT_NEAR(game.Get().Find("HandFit")->LocalScale().x, expected, 1e-5);
    }
}

}  // namespace
}  // namespace ff
