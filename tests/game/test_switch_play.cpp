// One-switch play through the real game run headless: what the ring goes round in each
// scene and in what order, a switch pressed at random moments taking every play scene to
// its end and on, the option switched on in a running scene, taps taken for the switch,
// and the scene buttons and the parents' doors never offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "ParentsRun.h"
#include "ScratchDir.h"
#include "TestGame.h"
#include "behaviours/TouchSparkle.h"
#include "catalogue/GameState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ui.h"
#include "play/EggBreakController.h"
#include "play/EggBreakGameController.h"
#include "play/ShadowDrag.h"
#include "play/SwitchScan.h"

namespace ff {
namespace {

constexpr std::int32_t kFastest = 1500;

// The real game with one-switch play stored on, started on `scene`.
class SwitchGame {
  public:
    explicit SwitchGame(const std::string& scene, std::int32_t ms = kFastest,
                        std::uint64_t seed = 1) {
        file = dir.Path() / "p.json";
        if (ms != 0) std::ofstream(file) << nlohmann::json{{"SWITCH_SCAN", ms}}.dump();
        SessionOptions options;
        options.prefs = file;
        options.seed = seed;
        if (scene != "menu") options.scene = scene;
        game = std::make_unique<test::TestGame>(options);
        EXPECT_TRUE(game->Start()) << game->startError;
        EXPECT_TRUE(game->RunUntilScene(scene));
    }
    Runtime& Get() { return game->Get(); }
    test::TestGame& Game() { return *game; }
    void Step() { game->Session().Step(); }
    void Run(double seconds) { game->Run(seconds); }
    SwitchScan* Scanner() {
        const auto object = Get().Find("SwitchScan");
        return object ? object->Get<SwitchScan>() : nullptr;
    }
    std::vector<SwitchOffer> Offers() {
        SwitchScan* scanner = Scanner();
        return scanner ? scanner->Offers() : std::vector<SwitchOffer>{};
    }
    void PressSpace() {
        InputEvent key;
        key.kind = InputEvent::Kind::Key;
        key.key = ' ';
        Get().QueueInput(key);
    }

  private:
    test::ScratchDir dir;
    std::filesystem::path file;
    std::unique_ptr<test::TestGame> game;
};

bool Within(const SceneObject* object, const SceneObject* ancestor) {
    for (; object; object = object->Parent())
        if (object == ancestor) return true;
    return false;
}

bool UnderNamed(const SceneObject* object, const std::string& name) {
    for (; object; object = object->Parent())
        if (object->Name() == name) return true;
    return false;
}

bool IsMenuChoice(const SceneObject& object) {
    const std::string& name = object.Name();
    return name == "RhymeButton" || name == "PlayButton" || name == "ToyButton";
}

// What every offer of every scene holds to: no scene button, no parents' door, a ring
// round the place a touch meets it.
void ExpectOffersAreForTheChild(const std::vector<SwitchOffer>& offers, const std::string& scene) {
    for (const auto& offer : offers) {
        ASSERT_TRUE(offer.object) << scene;
        const SceneObject& object = *offer.object;
        EXPECT_FALSE(UnderNamed(&object, "SceneButtons")) << scene << " " << object.Name();
        EXPECT_FALSE(UnderNamed(&object, "ParentsGate")) << scene << " " << object.Name();
        if (const auto* button = object.Get<Button>()) {
            EXPECT_EQ(scene, "menu") << object.Name();
            EXPECT_TRUE(IsMenuChoice(object)) << object.Name();
            EXPECT_LE(button->holdSeconds, 0.0f) << object.Name();
        }
        EXPECT_GE(offer.tapAt.x, offer.ring.x) << object.Name();
        EXPECT_GE(offer.tapAt.y, offer.ring.y) << object.Name();
        EXPECT_LE(offer.tapAt.x, offer.ring.x + offer.ring.z) << object.Name();
        EXPECT_LE(offer.tapAt.y, offer.ring.y + offer.ring.w) << object.Name();
    }
}

bool LeftToRight(std::vector<SwitchOffer>::const_iterator from,
                 std::vector<SwitchOffer>::const_iterator to) {
    return std::is_sorted(
        from, to, [](const SwitchOffer& a, const SwitchOffer& b) { return a.tapAt.x < b.tapAt.x; });
}

// ---- the order of each scene's offers ------------------------------------------------------

enum class Order {
    MenuChoicesThenFamily,  // Rhyme, Play, Toy, then the five members left to right
    WaitingMembers,         // the matching members still to place, left to right
    MembersOrEggs,          // as WaitingMembers, or the whole eggs while no member is out
    CalledEggFirst,         // the called member's egg, then the rest left to right
    LeftToRight,            // everything a touch answers, left to right
};

struct OrderCase {
    const char* scene;
    double at;  // seconds after the scene started
    Order order;
};

class SwitchOrder : public ::testing::TestWithParam<OrderCase> {};

void ExpectOrder(const OrderCase& c, const std::vector<SwitchOffer>& offers, Runtime& runtime) {
    switch (c.order) {
        case Order::MenuChoicesThenFamily: {
            ASSERT_EQ(offers.size(), 8u);
            EXPECT_EQ(offers[0].object->Name(), "RhymeButton");
            EXPECT_EQ(offers[1].object->Name(), "PlayButton");
            EXPECT_EQ(offers[2].object->Name(), "ToyButton");
            for (std::size_t i = 3; i < offers.size(); ++i)
                EXPECT_EQ(offers[i].object->Name().rfind("Menu_", 0), 0u);
            EXPECT_TRUE(LeftToRight(offers.begin() + 3, offers.end()));
            break;
        }
        case Order::WaitingMembers:
        case Order::MembersOrEggs: {
            ASSERT_FALSE(offers.empty());
            const bool eggs = !offers.front().glides;
            EXPECT_TRUE(!eggs || c.order == Order::MembersOrEggs);
            for (const auto& offer : offers) {
                EXPECT_EQ(offer.glides, !eggs);
                if (offer.glides) {
                    ASSERT_TRUE(offer.object->Get<ShadowDrag>());
                    EXPECT_TRUE(offer.object->Get<ShadowDrag>()->CanBePickedUp());
                } else {
                    ASSERT_TRUE(offer.object->Get<EggBreakController>());
                    EXPECT_FALSE(offer.object->Get<EggBreakController>()->IsBroken());
                }
            }
            EXPECT_TRUE(LeftToRight(offers.begin(), offers.end()));
            break;
        }
        case Order::CalledEggFirst: {
            auto* game = runtime.Find("GameController")->Get<EggBreakGameController>();
            ASSERT_TRUE(game && game->AwaitingAnswer());
            const SceneObject* tip =
                game->fingerTips[static_cast<std::size_t>(game->CalledMember())].get();
            ASSERT_GE(offers.size(), 5u);
            EXPECT_TRUE(Within(offers.front().object.get(), tip)) << offers.front().object->Name();
            EXPECT_TRUE(offers.front().called);
            for (std::size_t i = 1; i < offers.size(); ++i) {
                EXPECT_FALSE(Within(offers[i].object.get(), tip));
                EXPECT_FALSE(offers[i].called);
            }
            EXPECT_TRUE(LeftToRight(offers.begin() + 1, offers.end()));
            break;
        }
        case Order::LeftToRight:
            ASSERT_FALSE(offers.empty());
            EXPECT_TRUE(LeftToRight(offers.begin(), offers.end()));
            break;
    }
}

TEST_P(SwitchOrder, TheRingGoesRoundTheScenesThingsInItsOrderAndStartsAtTheFirst) {
    const OrderCase& c = GetParam();
    SwitchGame run(c.scene);
    run.Run(c.at);
    const auto offers = run.Offers();
    ExpectOffersAreForTheChild(offers, c.scene);
    ExpectOrder(c, offers, run.Get());
    ASSERT_TRUE(run.Scanner());
    ASSERT_FALSE(offers.empty());
    const ObjectRef offered = run.Scanner()->Offered();
    EXPECT_TRUE(std::any_of(offers.begin(), offers.end(),
                            [&](const SwitchOffer& o) { return o.object == offered; }));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SwitchOrder,
                         ::testing::Values(OrderCase{"menu", 1.0, Order::MenuChoicesThenFamily},
                                           OrderCase{"scene2", 9.0, Order::WaitingMembers},
                                           OrderCase{"scene3", 9.0, Order::MembersOrEggs},
                                           OrderCase{"eggFallGame", 9.0, Order::LeftToRight},
                                           OrderCase{"eggBreakGame", 6.0, Order::CalledEggFirst},
                                           OrderCase{"popPlay", 4.0, Order::LeftToRight},
                                           OrderCase{"peekaboo", 4.0, Order::LeftToRight},
                                           OrderCase{"rhyme", 4.0, Order::LeftToRight}),
                         [](const auto& info) { return std::string(info.param.scene); });

// ---- every scene played to its end by a switch alone ------------------------------------------

struct EndCase {
    const char* scene;
    double limit;  // seconds of game time within which the scene has ended and another begun
};

class SwitchToTheEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(SwitchToTheEnd, ASpaceBarPressedAtRandomMomentsTakesTheSceneToItsEndAndOn) {
    const EndCase& c = GetParam();
    SwitchGame run(c.scene);
    std::mt19937 random(20270102);
    std::uniform_real_distribution<double> gap(0.2, 3.0);
    const double start = run.Get().Time();
    double nextPress = start + gap(random);
    int answered = 0;
    // Gone once the scene is: a play scene may be followed by itself.
    const ObjectRef camera = run.Get().Find("Main Camera");
    ASSERT_TRUE(camera);
    while (camera && run.Get().Time() - start < c.limit) {
        if (run.Get().Time() >= nextPress) {
            run.PressSpace();
            nextPress += gap(random);
        }
        run.Step();
        if (SwitchScan* scanner = run.Scanner()) {
            answered = std::max(answered, scanner->Answered());
            ExpectOffersAreForTheChild(scanner->Offers(), c.scene);
        }
    }
    EXPECT_FALSE(camera) << "still in " << c.scene << " after " << c.limit << " s";
    if (std::string(c.scene) == "menu") {
        EXPECT_NE(run.Get().ActiveSceneName(), "menu");
    }
    EXPECT_GT(answered, 0);
    // The next scene gets its own ring.
    run.Run(0.5);
    EXPECT_TRUE(run.Scanner());
}

// Left to itself, with the ring going round and no press, scene2 ends after 88 s, scene3
// after 110, eggFallGame after 92 and eggBreakGame after 109; the menu never does. The
// switch ends them well within these limits; the toy scenes end on their own clock.
INSTANTIATE_TEST_SUITE_P(Scenes, SwitchToTheEnd,
                         ::testing::Values(EndCase{"menu", 10.0}, EndCase{"scene2", 60.0},
                                           EndCase{"scene3", 90.0}, EndCase{"eggFallGame", 60.0},
                                           EndCase{"eggBreakGame", 80.0}, EndCase{"popPlay", 40.0},
                                           EndCase{"peekaboo", 50.0}),
                         [](const auto& info) { return std::string(info.param.scene); });

// ---- switched on and off while a scene runs ---------------------------------------------------

TEST(SwitchPlayTest, SwitchedOnInARunningSceneTheRingComesAndThePressGlidesTheMember) {
    SwitchGame run("scene2", 0);
    run.Run(9.0);
    EXPECT_FALSE(run.Scanner());
    EXPECT_FALSE(run.Get().Touches().SwitchPlay());
    for (const auto& overlay : run.Get().Overlays()) EXPECT_EQ(overlay.area.z, 0.0f);

    run.Game().State().switchScanMs = 2000;  // as the settings' button sets it
    run.Step();
    run.Step();
    ASSERT_TRUE(run.Scanner());
    EXPECT_TRUE(run.Get().Touches().SwitchPlay());
    const ObjectRef offered = run.Scanner()->Offered();
    ASSERT_TRUE(offered);
    const auto& overlays = run.Get().Overlays();
    const auto ring = std::find_if(overlays.begin(), overlays.end(),
                                   [](const OverlayDraw& o) { return o.area.z > 0.0f; });
    ASSERT_NE(ring, overlays.end());
    const glm::vec2 centre = run.Get().MainCamera()->WorldToScreen(offered->Position());
    EXPECT_NEAR(ring->area.x + ring->area.z / 2, centre.x, 1.0f);
    EXPECT_NEAR(ring->area.y + ring->area.w / 2, centre.y, 1.0f);

    // Two seconds a step: the ring moves on once by 2.1 s, with its tick.
    run.Run(2.1);
    EXPECT_NE(run.Scanner()->Offered(), offered);
    const ObjectRef pressed = run.Scanner()->Offered();
    const int before = run.Game().State().objCount;
    run.PressSpace();
    run.Step();
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(pressed->Get<ShadowDrag>()->IsGliding() || pressed->Get<ShadowDrag>()->IsSnapped());
    run.Run(2.0);
    EXPECT_EQ(run.Game().State().objCount, before - 1);

    run.Game().State().switchScanMs = 0;
    run.Step();
    run.Step();
    EXPECT_FALSE(run.Scanner());
    EXPECT_FALSE(run.Get().Touches().SwitchPlay());
    // Off again, a key press is a touch on nothing as ever: a sparkle.
    auto* sparkles = run.Get().Find("TouchSparkles")->Get<TouchSparkle>();
    const int sparkled = sparkles->Answered();
    run.Run(0.5);
    run.PressSpace();
    run.Step();
    EXPECT_EQ(sparkles->Answered(), sparkled + 1);
}

TEST(SwitchPlayTest, EachCallOfEggBreakGameBringsTheRingToItsEggAndAPressAnswersIt) {
    SwitchGame run("eggBreakGame");
    auto* game = run.Get().Find("GameController")->Get<EggBreakGameController>();
    ASSERT_TRUE(game);
    for (int call = 0; call < 2; ++call) {
        const double limit = run.Get().Time() + 30.0;
        while (!game->AwaitingAnswer() && run.Get().Time() < limit) run.Step();
        ASSERT_TRUE(game->AwaitingAnswer()) << call;
        // The egg is offered as soon as a touch could reach it (the hand may still be away).
        const auto calledOffered = [&run] {
            const auto offers = run.Offers();
            return !offers.empty() && offers.front().called;
        };
        while (!calledOffered() && run.Get().Time() < limit) run.Step();
        ASSERT_TRUE(calledOffered()) << call;
        run.Step();
        const SceneObject* tip =
            game->fingerTips[static_cast<std::size_t>(game->CalledMember())].get();
        EXPECT_TRUE(Within(run.Scanner()->Offered().get(), tip)) << call;
        run.PressSpace();
        run.Run(0.2);
        EXPECT_FALSE(game->AwaitingAnswer()) << call;
    }
}

TEST(SwitchPlayTest, ATapOnNoControlIsTheSwitchAndTheSceneButtonsStillWork) {
    SwitchGame run("scene2");
    run.Run(9.0);
    auto* sparkles = run.Get().Find("TouchSparkles")->Get<TouchSparkle>();
    const int sparkled = sparkles->Answered();
    const ObjectRef offered = run.Scanner()->Offered();
    ASSERT_TRUE(offered);
    // A tap on the sky, far from the member in the ring.
    test::TouchAt(run.Game(), {900.0f, 200.0f});
    EXPECT_TRUE(offered->Get<ShadowDrag>()->IsGliding() || offered->Get<ShadowDrag>()->IsSnapped());
    EXPECT_EQ(sparkles->Answered(), sparkled);
    EXPECT_EQ(run.Scanner()->Answered(), 1);

    test::TapNamed(run.Game(), "HomeButton");
    EXPECT_TRUE(run.Game().RunUntilScene("menu"));
}

TEST(SwitchPlayTest, TheParentsCheckTakesTheParentsTapsAndTheOpenSettingsOfferNothing) {
    SwitchGame run("menu");
    run.Run(1.0);
    test::TapNamed(run.Game(), "SettingsButton", 2.1);
    run.Step();
    EXPECT_FALSE(run.Get().Touches().SwitchPlay());
    EXPECT_TRUE(run.Offers().empty());
    test::PassParentsCheck(run.Game());
    EXPECT_TRUE(run.Get().Find("SettingsCanvas")->ActiveInHierarchy());
    EXPECT_TRUE(run.Get().Touches().SwitchPlay());
    EXPECT_TRUE(run.Offers().empty());
    EXPECT_FALSE(run.Scanner()->Offered());
}

}  // namespace
}  // namespace ff
