// The tap-and-pop play "popPlay" of the real game, headless: the kinds' shares,
// each stream's count and pace, what a tap does to each kind of object with its
// sound, the removal times, hatching and kicking, every finger as a tap of its
// own, and the scene moving on to another toy scene when its play is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <map>
#include <set>

#include "ToyRun.h"
#include "catalogue/DataTable.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"
#include "play/Fall.h"
#include "play/Random.h"

namespace ff {
namespace {

using play::PopKind;
constexpr double kFrame = 1.0 / 60.0;

const char* KindName(PopKind kind) {
    switch (kind) {
        case PopKind::Balloons:
            return "balloons";
        case PopKind::Rockets:
            return "rockets";
        case PopKind::Fruit:
            return "fruit";
        case PopKind::Eggs:
            return "eggs";
    }
    return "?";
}

// A pop play of the given kind: the scene is loaded again until it draws it.
class PopRun : public test::ToyRun {
  public:
    explicit PopRun(PopKind kind, std::uint64_t seed = 1) : ToyRun("popPlay", seed) {
        for (int tries = 0; tries < 60 && Kind() != kind; ++tries) Reload();
    }
    play::Random& Area() { return *Find("PlayArea")->Get<play::Random>(); }
    PopKind Kind() { return play::KindFor(Area().sceneNo); }
    bool Playing() { return Find("PlayArea") != nullptr; }
    std::vector<ObjectRef> Spawned() {
        std::vector<ObjectRef> out;
        ObjectRef area = Find("PlayArea");
        if (!area) return out;
        for (auto* child : area->Children()) out.push_back(child);
        return out;
    }
    // A spawned object that a finger at its position would find, well inside the
    // view and clear of the scene buttons.
    ObjectRef Tappable(const std::string& namePrefix = "") {
        const glm::ivec2 size = Get().ScreenSize();
        for (auto& object : Spawned()) {
            if (object->Name().rfind(namePrefix, 0) != 0) continue;
            const glm::vec2 at = Screen(object->Position());
            if (at.x < 0.1f * size.x || at.x > 0.9f * size.x || at.y < 0.1f * size.y ||
                at.y > 0.75f * size.y)
                continue;
            if (Get().WorldObjectAt(at) == object) return object;
        }
        return nullptr;
    }
    ObjectRef WaitForTappable(const std::string& namePrefix = "") {
        ObjectRef found;
        RunUntil([&] { return (found = Tappable(namePrefix)) != nullptr; }, 20.0);
        return found;
    }
    // Game time when the object was destroyed, at most `limit` seconds from now.
    double DestroyedAt(const ObjectRef& object, double limit) {
        RunUntil([&] { return !object; }, limit);
        return Get().Time();
    }
};

TEST(PopPlayTest, EachDrawOfTheTenPicksItsKind) {
    const std::map<int, PopKind> table = {
        {1, PopKind::Balloons}, {2, PopKind::Rockets}, {3, PopKind::Fruit}, {4, PopKind::Balloons},
        {5, PopKind::Rockets},  {6, PopKind::Fruit},   {7, PopKind::Fruit}, {8, PopKind::Eggs},
        {9, PopKind::Eggs},     {10, PopKind::Eggs}};
    for (auto [sceneNo, kind] : table) EXPECT_EQ(play::KindFor(sceneNo), kind) << sceneNo;
}

TEST(PopPlayTest, OverManyStartsTheKindsComeUpInTheirShares) {
    std::map<PopKind, int> counts;
    int starts = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        test::ToyRun run("popPlay", seed);
        ASSERT_TRUE(run.ok);
        for (int i = 0; i < 100; ++i, ++starts) {
            const int sceneNo = run.Find("PlayArea")->Get<play::Random>()->sceneNo;
            ASSERT_GE(sceneNo, 1);
            ASSERT_LE(sceneNo, 10);
            ++counts[play::KindFor(sceneNo)];
            run.Reload();
        }
    }
    const std::map<PopKind, double> shares = {{PopKind::Balloons, 0.2},
                                              {PopKind::Rockets, 0.2},
                                              {PopKind::Fruit, 0.3},
                                              {PopKind::Eggs, 0.3}};
    for (auto [kind, share] : shares)
        EXPECT_NEAR(static_cast<double>(counts[kind]) / starts, share, 0.06) << KindName(kind);
}

struct StreamCase {
    PopKind kind;
    int spawns;
    double wait;
    const char* picturePrefix;
};

TEST(PopPlayTest, EachKindSpawnsItsWholeStreamAtItsPace) {
    const std::vector<StreamCase> cases = {{PopKind::Balloons, 80, 0.25, "toys/balloon_"},
                                           {PopKind::Rockets, 80, 0.25, "toys/rocket_"},
                                           {PopKind::Fruit, 80, 0.3, "toys/fruit/"},
                                           {PopKind::Eggs, 50, 0.3, "toys/egg_"}};
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(KindName(c.kind));
        PopRun run(c.kind);
        ASSERT_EQ(run.Kind(), c.kind);
        play::Random& area = run.Area();
        // The first object comes with the start, the others one wait apart.
        EXPECT_EQ(area.SpawnedCount(), 1);
        std::vector<double> times{run.Elapsed()};
        int seen = 1;
        while (!area.SpawningDone() && run.Elapsed() < 40) {
            run.Step();
            if (area.SpawnedCount() != seen) {
                seen = area.SpawnedCount();
                times.push_back(run.Elapsed());
            }
        }
        EXPECT_TRUE(area.SpawningDone());
        EXPECT_EQ(area.SpawnedCount(), c.spawns);
        ASSERT_EQ(static_cast<int>(times.size()), c.spawns);
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - times[i - 1], c.wait, kFrame + 1e-6) << i;
        // Every copy wears one of its kind's pictures.
        for (auto& object : run.Spawned()) {
            auto* sprite = object->Get<SpriteRenderer>();
            ASSERT_TRUE(sprite && sprite->sprite);
            if (object->Name().rfind("Egg", 0) == 0 || c.kind != PopKind::Eggs) {
                EXPECT_EQ(sprite->sprite->name.rfind(c.picturePrefix, 0), 0u)
                    << sprite->sprite->name;
            }
        }
    }
}

TEST(PopPlayTest, OnlyTheEggPlayHasItsWalls) {
    for (PopKind kind : {PopKind::Balloons, PopKind::Rockets, PopKind::Fruit, PopKind::Eggs}) {
        PopRun run(kind);
        const bool eggs = kind == PopKind::Eggs;
        for (const char* wall : {"wall_left", "wall_right", "wall_floor"})
            EXPECT_EQ(run.Find(wall) != nullptr, eggs) << KindName(kind) << " " << wall;
    }
}

TEST(PopPlayTest, ATappedBalloonPopsWithItsSoundAndIsGoneATenthLater) {
    PopRun run(PopKind::Balloons);
    ObjectRef balloon = run.WaitForTappable();
    ASSERT_TRUE(balloon);
    const double tapped = run.Get().Time() + kFrame;
    run.Tap(balloon);
    EXPECT_EQ(run.SoundsHeard("toys/balloon_pop_", tapped), 1);
    EXPECT_FALSE(run.Find("BalloonBurst(Clone)") == nullptr);
    const double gone = run.DestroyedAt(balloon, 1.0);
    EXPECT_FALSE(balloon);
    EXPECT_NEAR(gone - tapped, 0.1, 2 * kFrame);
}

TEST(PopPlayTest, ATappedRocketLightsUpShootsAwayAndIsGoneFiveSecondsLater) {
    PopRun run(PopKind::Rockets);
    ObjectRef rocket = run.WaitForTappable();
    ASSERT_TRUE(rocket);
    const double tapped = run.Get().Time() + kFrame;
    const float climbing = rocket->Get<Rigidbody2D>()->Velocity().y;
    run.Tap(rocket);
    EXPECT_EQ(run.SoundsHeard("toys/rocket_whoosh", tapped), 1);
    EXPECT_FALSE(rocket->Get<Collider2D>()->enabled);
    EXPECT_FLOAT_EQ(rocket->Get<Rigidbody2D>()->gravityScale, -4.0f);
    EXPECT_EQ(rocket->Get<SpriteRenderer>()->order, 5);
    EXPECT_TRUE(rocket->FindChild("Flame")->Get<FrameAnimation>()->enabled);
    run.Run(0.5);
    EXPECT_GT(rocket->Get<Rigidbody2D>()->Velocity().y, climbing + 5.0f);
    // A second tap where it is now finds nothing to launch.
    EXPECT_NE(run.Get().WorldObjectAt(run.Screen(rocket->Position())), rocket);
    const double gone = run.DestroyedAt(rocket, 6.0);
    EXPECT_FALSE(rocket);
    EXPECT_NEAR(gone - tapped, 5.0, 2 * kFrame);
}

TEST(PopPlayTest, ATappedFruitSplashesWithItsOwnSplashAndFadesAway) {
    PopRun run(PopKind::Fruit);
    ObjectRef fruit = run.WaitForTappable();
    ASSERT_TRUE(fruit);
    auto* sprite = fruit->Get<SpriteRenderer>();
    const int number = PictureNumber(*sprite->sprite);
    ASSERT_GE(number, 1);
    const double tapped = run.Get().Time() + kFrame;
    run.Tap(fruit);
    EXPECT_EQ(run.SoundsHeard("toys/fruit_splash_", tapped), 1);
    EXPECT_EQ(sprite->sprite->name, "toys/splash/" + std::to_string(number));
    EXPECT_FALSE(fruit->Get<Collider2D>()->enabled);
    EXPECT_EQ(sprite->order, 3);
    EXPECT_NEAR(glm::length(fruit->Get<Rigidbody2D>()->Velocity()), 0.0f, 1e-3f);
    run.Run(4.5);
    EXPECT_TRUE(fruit);
    EXPECT_LE(sprite->color.a, 0.0f + 1e-6f);
    const double gone = run.DestroyedAt(fruit, 2.0);
    EXPECT_NEAR(gone - tapped, 5.0, 2 * kFrame);
}

TEST(PopPlayTest, AnEggHatchesOnceAndTheHatchedCharacterIsKickedUpByTheNextTap) {
    PopRun run(PopKind::Eggs);
    // An egg lying still on the floor.
    run.Run(4.0);
    ObjectRef egg = run.WaitForTappable("Egg");
    ASSERT_TRUE(egg);
    const std::size_t pictures = run.Area().babies.size();
    EXPECT_EQ(pictures, 60u);
    const double tapped = run.Get().Time() + kFrame;
    run.Tap(egg);
    EXPECT_EQ(run.SoundsHeard("toys/egg_hatch", tapped), 1);
    EXPECT_NE(egg->Name().rfind("Egg", 0), 0u);
    EXPECT_EQ(egg->Name().rfind("sets_", 0), 0u) << egg->Name();
    EXPECT_EQ(run.Area().babies.size(), pictures - 1);
    EXPECT_FLOAT_EQ(egg->Get<Rigidbody2D>()->gravityScale, 2.0f);
    EXPECT_TRUE(run.Find("EggParticles(Clone)"));
    run.Run(1.0);
    // It may still bounce from its fall; the kick is measured once it rests.
    for (int frame = 0; frame < 120 && std::abs(egg->Get<Rigidbody2D>()->Velocity().y) > 0.3f;
         ++frame)
        run.Run(kFrame);
    // Tapped again, it is not hatched again but kicked upwards.
    const glm::vec2 at = run.Screen(egg->Position());
    ASSERT_EQ(run.Get().WorldObjectAt(at), egg);
    const float before = egg->Get<Rigidbody2D>()->Velocity().y;
    const std::string name = egg->Name();
    run.TapScreen({at});
    EXPECT_EQ(egg->Name(), name);
    EXPECT_EQ(run.Area().babies.size(), pictures - 1);
    EXPECT_GT(egg->Get<Rigidbody2D>()->Velocity().y, before + 3.0f);
    const double gone = run.DestroyedAt(egg, 5.0);
    EXPECT_NEAR(gone - tapped, 5.0, 2 * kFrame);
}

// A hatchling that rolled under a scene button and is kicked rises beside the button,
// not behind it, where a child reaching for it would leave the scene.
TEST(PopPlayTest, AHatchlingKickedUnderAButtonRisesBesideIt) {
    PopRun run(PopKind::Eggs);
    run.Run(4.0);
    ObjectRef egg = run.WaitForTappable("Egg");
    ASSERT_TRUE(egg);
    run.Tap(egg);
    run.Run(1.5);
    ObjectRef home = run.Find("HomeButton");
    ASSERT_TRUE(home && home->ActiveInHierarchy());
    const ScreenRect button = home->Get<UiElement>()->Rect();
    const glm::vec2 under{button.x + 0.5f * button.w, run.Screen(egg->Position()).y};
    const glm::vec3 world = run.Get().MainCamera()->ScreenToWorld(under);
    egg->SetPosition({world.x, egg->Position().y, egg->Position().z});
    egg->Get<Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
    run.Step();
    ASSERT_NEAR(run.Screen(egg->Position()).x, under.x, 2.0f);
    // A child taps it again and again as it rises.
    float highest = 1e9f;
    for (int frame = 0; frame < 150 && egg; ++frame) {
        if (frame % 12 == 0)
            run.TapScreen({run.Screen(egg->Position())});
        else
            run.Step();
        if (!egg) break;
        const glm::vec2 at = run.Screen(egg->Position());
        highest = std::min(highest, at.y);
        // Only beside the button's own height: well below it, or above the screen, is clear.
        if (at.y > button.y + 1.5f * button.h || at.y < 0.0f) continue;
        EXPECT_FALSE(at.x > button.x && at.x < button.x + button.w)
            << "behind the button at " << at.x << "," << at.y;
    }
    EXPECT_LT(highest, button.y + 1.5f * button.h) << "never rose to the buttons";
}

TEST(PopPlayTest, NoHatchPictureIsUsedTwice) {
    PopRun run(PopKind::Eggs);
    play::Random& area = run.Area();
    run.Run(3.0);
    std::set<std::string> shown;
    int hatched = 0;
    std::size_t left = area.babies.size();
    // Every egg that can be reached until the play is over.
    while (run.Playing()) {
        ObjectRef egg = run.Tappable("Egg");
        if (!egg) {
            run.Run(0.1);
            continue;
        }
        run.Tap(egg);
        const std::string picture = egg->Get<SpriteRenderer>()->sprite->name;
        EXPECT_TRUE(shown.insert(picture).second) << picture;
        ++hatched;
        if (run.Playing()) left = area.babies.size();
    }
    EXPECT_GE(hatched, 25);
    EXPECT_EQ(left, 60u - static_cast<std::size_t>(hatched));
}

TEST(PopPlayTest, ATappedWallGoesFiveSecondsLater) {
    PopRun run(PopKind::Eggs);
    ObjectRef wall = run.Find("wall_right");
    ASSERT_TRUE(wall);
    const glm::ivec2 size = run.Get().ScreenSize();
    const glm::vec2 edge{static_cast<float>(size.x) - 2.0f, 0.2f * size.y};
    ASSERT_EQ(run.Get().WorldObjectAt(edge), wall);
    const double tapped = run.Get().Time() + kFrame;
    run.TapScreen({edge});
    const double gone = run.DestroyedAt(wall, 6.0);
    EXPECT_FALSE(wall);
    EXPECT_NEAR(gone - tapped, 5.0, 2 * kFrame);
}

// ---- touch as a toddler gives it --------------------------------------------

TEST(PopPlayTest, EveryFingerThatLandsIsATapOfItsOwn) {
    struct Case {
        const char* what;
        int balloons;  // different balloons under the fingers
        int fingers;   // fingers landing in the same frame
        int pops;
    };
    const std::vector<Case> cases = {{"one finger", 1, 1, 1},
                                     {"two fingers on two balloons", 2, 2, 2},
                                     {"a palm on one balloon", 1, 4, 1},
                                     {"a palm over three balloons", 3, 6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopRun run(PopKind::Balloons);
        std::vector<ObjectRef> balloons;
        run.RunUntil(
            [&] {
                balloons.clear();
                for (auto& b : run.Spawned())
                    if (run.Get().WorldObjectAt(run.Screen(b->Position())) == b &&
                        run.Screen(b->Position()).y < 0.75f * run.Get().ScreenSize().y)
                        balloons.push_back(b);
                return static_cast<int>(balloons.size()) >= c.balloons;
            },
            20.0);
        ASSERT_GE(static_cast<int>(balloons.size()), c.balloons);
        std::vector<glm::vec2> fingers;
        for (int f = 0; f < c.fingers; ++f) {
            const ObjectRef& under = balloons[static_cast<std::size_t>(f % c.balloons)];
            fingers.push_back(run.Screen(under->Position()) +
                              glm::vec2(2.0f * (f / c.balloons), 0));
        }
        const double tapped = run.Get().Time() + kFrame;
        run.TapScreen(fingers);
        EXPECT_EQ(run.SoundsHeard("toys/balloon_pop_", tapped), c.pops);
        run.Run(0.2);
        for (int b = 0; b < c.balloons; ++b) EXPECT_FALSE(balloons[static_cast<std::size_t>(b)]);
    }
}

TEST(PopPlayTest, ASecondFingerWhileTheFirstIsStillDownTapsToo) {
    PopRun run(PopKind::Fruit);
    ObjectRef first = run.WaitForTappable();
    ASSERT_TRUE(first);
    run.Get().QueueInput({InputEvent::Kind::Down, 1, run.Screen(first->Position())});
    run.Step();
    ObjectRef second = run.WaitForTappable();
    ASSERT_TRUE(second);
    const double tapped = run.Get().Time() + kFrame;
    run.Get().QueueInput({InputEvent::Kind::Down, 2, run.Screen(second->Position())});
    run.Step();
    EXPECT_EQ(run.SoundsHeard("toys/fruit_splash_", tapped), 1);
    EXPECT_FALSE(second->Get<Collider2D>()->enabled);
}

TEST(PopPlayTest, ATapOnEmptySkyDoesNothing) {
    PopRun run(PopKind::Rockets);
    run.Run(1.0);
    const std::size_t before = run.Spawned().size();
    const double tapped = run.Get().Time() + kFrame;
    run.TapScreen({{5.0f, 5.0f}});
    EXPECT_EQ(run.SoundsHeard("toys/", tapped), 0);
    EXPECT_GE(run.Spawned().size(), before);
}

// ---- the end of the play ----------------------------------------------------

TEST(PopPlayTest, WhenThePlayIsOverAnotherToySceneLoadsByItself) {
    for (PopKind kind : {PopKind::Balloons, PopKind::Rockets, PopKind::Fruit, PopKind::Eggs}) {
        SCOPED_TRACE(KindName(kind));
        PopRun run(kind);
        ObjectRef area = run.Find("PlayArea");
        run.RunUntil([&] { return !area; }, 60.0);
        ASSERT_FALSE(area);
        const std::string next = run.Get().ActiveSceneName();
        EXPECT_TRUE(next == "peekaboo" || next == "eggBreakGame") << next;
        // At most 10 s after the last spawn (about 20, 24 or 15 s).
        EXPECT_LE(run.Elapsed(), 24.0 + 10.0 + 0.5);
    }
}

}  // namespace
}  // namespace ff
