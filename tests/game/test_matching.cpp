// The two shadow-matching scenes of the real game, run headless over the built
// scene files with scripted drags: the staging timetables, the heads chosen for
// the set's category, the shuffles, the snap in the scene, the calling order of
// the one-by-one scene, the hand's zoom, and the end sequence scheduled once
// with the next play scene 18 s (scene2) or 17 s (scene3) after the fifth match.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/epsilon.hpp>
#include <map>
#include <set>

#include "MatchRun.h"
#include "TestGame.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DataTable.h"
#include "catalogue/GameState.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"
#include "play/Controller2.h"
#include "play/Controller3.h"
#include "play/Draggable.h"

namespace ff {
namespace {

using test::kFrame;
using test::kMembers;
using test::MatchRun;
using test::Near;

// A head can be picked up only while both components are enabled, so either one being off makes
// this false. The object must have both, as neither is tested for null.
bool IsDraggable(const ObjectRef& o) {
    return o->Get<Draggable>()->enabled && o->Get<Collider2D>()->enabled;
}

// ---- scene2 ---------------------------------------------------------------

TEST(Scene2Test, TheStagingFollowsItsTimetable) {
    MatchRun run("scene2");
    Controller2& c = run.Scene2();
    auto holderShown = [&] { return c.FamilyHeads()[0]->Parent()->ActiveSelf(); };
    // RunUntil answers with the scene's time when the condition came true, not with the length of
    // the wait. That is why later expectations are sums counted from the start of the scene.
    EXPECT_NEAR(run.RunUntil(holderShown, 2.0), 0.3, 2 * kFrame);
    const auto heads = c.FamilyHeads();
    for (int frame = 0; frame < 4; ++frame) run.Step();  // the others, one a frame
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(heads[i]->Name(), kMembers[i]);
        EXPECT_TRUE(heads[i]->Parent()->ActiveSelf());
        EXPECT_FALSE(IsDraggable(heads[i]));
    }
    // The heads wait for the wave, then fly; the sticks go while they fly.
    run.RunTo(4.7);
    const glm::vec3 before = heads[0]->Position();
    run.RunTo(5.0);
    EXPECT_FALSE(Near(heads[0]->Position(), before));
    auto sticksGone = [&] { return !heads[4]->Children()[0]->ActiveSelf(); };
    // The first holder shows at 0.3 s, the other four take a frame each, and the sticks go 5.4 s
    // after that: 5.7 s plus four frames.
    EXPECT_NEAR(run.RunUntil(sticksGone, 2.0), 0.3 + 5.4 + 4 * kFrame, 2 * kFrame);
    EXPECT_FALSE(run.Find("hand"));
    // Landed and still not draggable: a press picks nothing up (it only giggles).
    run.RunTo(7.0);
    // Pressing here, before the hand appears, proves that landing alone does not make a head
    // draggable. The matching Up ends the press so that it cannot leak into the later checks.
    run.Send(InputEvent::Kind::Down, heads[2]->Position());
    EXPECT_FALSE(heads[2]->Get<Draggable>()->IsHeld());
    run.Send(InputEvent::Kind::Up, heads[2]->Position());
    auto handShown = [&] { return run.Find("hand") != nullptr; };
    const double shown = run.RunUntil(handShown, 2.0);
    // The hand follows the sticks by 1.5 s, so it is due at 7.2 s plus four frames.
    EXPECT_NEAR(shown, 0.3 + 5.4 + 1.5 + 4 * kFrame, 2 * kFrame);
    run.Run(0.3);  // the giggle's hop is over
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(kMembers[i]);
        EXPECT_TRUE(IsDraggable(heads[i]));
        // The order is indexed by member and holds slots: if entry 0 is 2, the first member's head
        // must rest at initial position 2.
        const auto slot = static_cast<std::size_t>(c.ObjectsOrder()[i]);
        EXPECT_TRUE(Near(heads[i]->Position(), c.InitialPositions()[slot]));
        auto finger = run.Find(std::string(kMembers[i]) + "_shadow");
        // Sprites sit in pairs from the first sprite column, the head at 2 * i and its finger at 2
        // * i + 1. Member 2 therefore uses offsets 4 and 5.
        EXPECT_EQ(finger->Get<SpriteRenderer>()->sprite,
                  c.DrawnSet()->GetSprite(kFirstSpriteColumn + 2 * i + 1));
        EXPECT_EQ(heads[i]->Get<SpriteRenderer>()->sprite,
                  c.DrawnSet()->GetSprite(kFirstSpriteColumn + 2 * i));
    }
    // Sorting a copy shows that the order is a permutation: each slot is used once and none is
    // left out.
    std::vector<int> slots = c.ObjectsOrder();
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(run.State().IsDisplayed(*c.DrawnSet()));
}

TEST(Scene2Test, TheSetsCategoryChoosesTheHeads) {
    MatchRun run("scene2");
    const std::map<std::string, std::string> holderFor = {{"icecream", "IceCreamHolder"},
                                                          {"lollipop", "LollipopHolder"},
                                                          {"cakepop", "LollipopHolder"},
                                                          {"general", "LollipopHolder"},
                                                          {"halloween", "LollipopHolder"}};
    for (const auto& [category, holder] : holderFor) {
        SCOPED_TRACE(category);
        // The category goes in with its quotes, as a text literal, and must be set before the
        // reload because the set is drawn when the scene starts.
        run.State().predicate = "\"" + category + "\"";
        run.Reload();
        run.RunTo(0.5);
        // The controller is fetched again after each reload, since the previous one went with its
        // scene.
        Controller2& c = run.Scene2();
        EXPECT_EQ(c.DrawnSet()->GetText(kCategoryColumn), category);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(c.FamilyHeads()[i]->Parent()->Name(), holder + std::to_string(i));
    }
}

TEST(Scene2Test, EveryMemberReachesEverySlotAsOften) {
    Random random(11);
    std::vector<std::vector<int>> counts(5, std::vector<int>(5, 0));
    const int draws = 20000;
    for (int n = 0; n < draws; ++n) {
        auto order = MatchingSceneController::GetRandPosOfArrayList(5, random);
        std::set<int> distinct(order.begin(), order.end());
        // Five distinct values in each draw mean that no two members share a slot. The counts
        // below could look even without that.
        ASSERT_EQ(distinct.size(), 5u);
        for (std::size_t member = 0; member < 5; ++member)
            ++counts[member][static_cast<std::size_t>(order[member])];
    }
    // Each of the 25 counts should be near 20000 / 5 = 4000, give or take 400. The spread of a
    // fair shuffle is about 57, so the band is some seven deviations wide and catches only a real
    // bias.
    for (auto& row : counts)
        for (int count : row) EXPECT_NEAR(count, draws / 5, draws / 50);
}

TEST(Scene2Test, ADropTooFarSpringsHomeAndAnotherMembersShadowDoesNotTakeAHead) {
    MatchRun run("scene2");
    run.RunTo(7.5);
    const auto heads = run.Scene2().FamilyHeads();
    const ObjectRef& dad = heads[0];
    const glm::vec3 home = dad->Position();
    const glm::vec3 shadow = run.ShadowOf("dad");
    // The drop ends 1.3 units to the side of dad's own shadow, which must be too far for the snap.
    run.Drag(MatchRun::By(shadow.y + 4.0f, home, shadow + glm::vec3(1.3f, 0, 0)));
    EXPECT_FALSE(dad->Get<Draggable>()->IsSnapped());
    const double letGo = run.Elapsed();
    // The spring home is a tween on the head, so it is over when the head has no tweens left. This
    // must finish before the next drag, which starts from home again.
    run.RunUntil([&] { return run.Get().Tweens().Count(*dad) == 0; }, 2.0);
    EXPECT_NEAR(run.Elapsed() - letGo, 0.5, 2 * kFrame);
    EXPECT_TRUE(Near(dad->Position(), home));
    run.Drag(MatchRun::By(-4.5f, home, run.ShadowOf("mom")));
    EXPECT_FALSE(dad->Get<Draggable>()->IsSnapped());
    // Neither failed drop may count as a match, so the number of heads still to place is
    // unchanged.
    EXPECT_EQ(run.State().objCount, 5);
    EXPECT_TRUE(run.Find("mom_shadow")->Get<SpriteRenderer>()->visible);
}

TEST(Scene2Test, FiveMatchesEndTheSceneOnceAndTheNextPlaySceneComes18SecondsLater) {
    MatchRun run("scene2", 3);
    run.RunTo(7.5);
    Controller2& c = run.Scene2();
    const auto heads = c.FamilyHeads();
    AudioSource& music = *run.Get().MainCamera()->Object().Get<AudioSource>();
    // The scene plays its music at full; the mix sets its level and dips it under the praise.
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
    EXPECT_FLOAT_EQ(music.HeardVolume(), 1.0f);
    // Each snap hangs the head on the hand and takes one off the count, 4 after the first and 0
    // after the fifth. Only the fifth may schedule the end.
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(kMembers[i]);
        run.Drag(heads[i]->Position(), run.ShadowOf(kMembers[i]));
        EXPECT_TRUE(heads[i]->Get<Draggable>()->IsSnapped());
        EXPECT_EQ(heads[i]->Parent(), run.Find("hand").get());
        EXPECT_EQ(run.State().objCount, static_cast<int>(4 - i));
        EXPECT_EQ(c.EndScheduled(), i == 4);
        // There is no pause after the fifth match, so the times below are measured straight from
        // it.
        if (i < 4) run.Run(0.5);
    }
    const double lastMatch = run.lastMatch;
    // Kept from before the slide, to show later that the hand leaves sideways without changing
    // height.
    const float handY = c.RotateHand->Position().y;
    // The looks at 0.95 s and 1.05 s bracket the praise, which is due one second after the last
    // match. The trigger is bracketed in the same way, between 1.05 s and 1.45 s.
    run.RunTo(lastMatch + 0.95);
    EXPECT_FALSE(run.Sounding("AudioObject"));
    run.RunTo(lastMatch + 1.05);
    EXPECT_LT(music.HeardVolume(), 1.0f);
    EXPECT_TRUE(run.Sounding("AudioObject"));  // an appreciation
    EXPECT_FALSE(c.trigger->ActiveSelf());
    run.RunTo(lastMatch + 1.45);
    EXPECT_NEAR(music.HeardVolume(), MusicLevel::kDip, 1e-3f);
    EXPECT_TRUE(c.trigger->ActiveSelf());
    run.RunTo(lastMatch + 2.5);
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
    EXPECT_LT(c.RotateHand->Position().x, 2.8f);
    EXPECT_FLOAT_EQ(c.RotateHand->Position().y, handY);
    run.RunTo(lastMatch + 3.0);
    EXPECT_FLOAT_EQ(music.HeardVolume(), 1.0f);  // back once the praise is over
    run.RunTo(lastMatch + 10.5);
    const DataRow* drawn = c.DrawnSet();  // the controller goes with its scene
    run.RunUntil([&] { return !run.StillRunning(); }, 10.0);
    EXPECT_NEAR(run.Elapsed() - lastMatch, 18.0, 2 * kFrame);
    const std::string next = run.Get().ActiveSceneName();
    EXPECT_TRUE(next == "scene2" || next == "scene3") << next;
    // The row is read after its controller has gone, which works because the row belongs to the
    // data and not to the scene.
    EXPECT_TRUE(run.State().IsDisplayed(*drawn));
}

TEST(Scene2Test, LeavingDuringTheEndDropsItAndTheDrawnSetStaysShown) {
    MatchRun run("scene2", 2);
    run.RunTo(7.5);
    run.MatchAllHeads();
    // Taken while scene2 is still loaded, because its controller cannot be asked after the tap on
    // HomeButton.
    const DataRow* drawn = run.Scene2().DrawnSet();
    run.Run(4.0);
    run.Tap("HomeButton");
    run.Step();
    EXPECT_EQ(run.Get().ActiveSceneName(), "menu");
    // With the 4 s already run this passes 20 s after the matches, beyond the 18 s at which an end
    // still pending would have loaded the next scene.
    run.Run(16.0);
    EXPECT_EQ(run.Get().ActiveSceneName(), "menu");
    EXPECT_TRUE(run.State().IsDisplayed(*drawn));
    // The appreciation player outlives its scene.
    EXPECT_TRUE(run.Find("AudioObject"));
}

TEST(Scene2Test, TheSunTheCloudsAndTheFlowersSoundWhenTouched) {
    MatchRun run("scene2");
    run.RunTo(1.0);
    for (const char* name : {"Sun", "CloudBig", "FlowersMiddle"}) {
        SCOPED_TRACE(name);
        const glm::vec3 at = run.Find(name)->Position();
        // Silence beforehand ties the sound to the press, and the check after Down shows that it
        // does not wait for the release.
        EXPECT_FALSE(run.Sounding(name));
        run.Send(InputEvent::Kind::Down, at);
        EXPECT_TRUE(run.Sounding(name));
        run.Send(InputEvent::Kind::Up, at);
    }
    EXPECT_EQ(run.State().objCount, 5);
}

// ---- scene3 ---------------------------------------------------------------

TEST(Scene3Test, MembersAreCalledOneByOneInTheShuffledOrderAndMatchedOnlyOnTheirFinger) {
    for (std::uint64_t seed : {1u, 2u, 5u}) {
        SCOPED_TRACE(seed);
        MatchRun run("scene3", seed);
        Controller3& c = run.Scene3();
        // This must be a copy: the controller takes members out of its own list as it calls them,
        // while the test needs the whole order to the end.
        const std::vector<int> order = c.ObjectsOrder();
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        auto handShown = [&] { return run.Find("hand") != nullptr; };

        double callAt = 1.0;
        for (std::size_t n = 0; n < 5; ++n) {
            const int member = order[n];
            SCOPED_TRACE(kMembers[member]);
            // A call shows as the list getting shorter: four members are left after the first call
            // and none after the fifth.
            auto called = [&] { return c.ObjectsOrder().size() == 4 - n; };
            EXPECT_NEAR(run.RunUntil(called, 6.0), callAt, 2 * kFrame);
            const ObjectRef character = c.CurrentCharacter();
            EXPECT_EQ(c.FingerIndex(), member);
            EXPECT_EQ(character->Name(), kMembers[member]);
            EXPECT_TRUE(character->Get<SpriteRenderer>()->visible);
            EXPECT_TRUE(Near(character->Position(), {0, 0, 0}));
            run.Run(0.2);
            EXPECT_FLOAT_EQ(character->LocalScale().x, 3.0f);
            EXPECT_FALSE(IsDraggable(character));
            run.Run(3.0);
            EXPECT_TRUE(Near(character->Position(), {run.State().leftX + 1.71f, 0, 0}));
            EXPECT_FLOAT_EQ(character->LocalScale().x, 0.85f);
            if (n == 0) {
                EXPECT_NEAR(run.RunUntil(handShown, 2.0), 4.8, 2 * kFrame);
            }
            run.RunUntil([&] { return IsDraggable(character); }, 2.0);
            // The character can be dragged 4 s after its call, so the first, called at 1.0 s, is
            // ready at 5.0 s.
            EXPECT_NEAR(run.Elapsed() - callAt, 4.0, 2 * kFrame);
            run.Run(0.5);  // the rocking has settled upright
            const glm::vec3 waiting = character->Position();
            // The next member round the ring is certain to be a different one; member 4 wraps to
            // 0.
            const char* other = kMembers[(member + 1) % 5];
            run.Drag(MatchRun::By(-4.5f, waiting, run.ShadowOf(other)));
            EXPECT_FALSE(character->Get<Draggable>()->IsSnapped());
            // Long enough for the refused character to spring back to its waiting place, where the
            // next drag picks it up.
            run.Run(0.6);
            run.Drag(waiting, run.ShadowOf(kMembers[member]));
            EXPECT_TRUE(character->Get<Draggable>()->IsSnapped());
            // The next call is timed from the match and not from the previous call, so the time
            // spent dragging does not upset the timetable.
            callAt = run.lastMatch + 4.0;
        }
        EXPECT_TRUE(c.ObjectsOrder().empty());
    }
}

TEST(Scene3Test, EachMatchZoomsTheHandOnTheFingerAndTheEndComesOnce17SecondsAfter) {
    MatchRun run("scene3", 4);
    Controller3& c = run.Scene3();
    ObjectRef carrier = c.RotateHand;
    glm::vec3 rest{0.0f};
    for (int n = 0; n < 5; ++n) {
        run.RunUntil(
            [&] {
                // The character just matched can still be the current one, so the snapped test
                // makes the wait run on until the next one is ready.
                return c.CurrentCharacter() && IsDraggable(c.CurrentCharacter()) &&
                       !c.CurrentCharacter()->Get<Draggable>()->IsSnapped();
            },
            12.0);
        run.Run(0.5);
        // Taken once, before any zoom, so each return is compared with the same place and small
        // drifts cannot add up.
        if (n == 0) rest = carrier->Position();
        const ObjectRef character = c.CurrentCharacter();
        const int member = c.FingerIndex();
        SCOPED_TRACE(kMembers[member]);
        run.Drag(character->Position(), run.ShadowOf(kMembers[member]));
        ASSERT_TRUE(character->Get<Draggable>()->IsSnapped());
        // The count reads 4, 3, 2, 1 after the first four matches and 5 after the last, so zero is
        // never seen here.
        EXPECT_EQ(run.State().objCount, n < 4 ? 4 - n : 5);  // set back at once after the fifth
        const double match = run.lastMatch;
        run.RunTo(match + 1.5);
        EXPECT_FLOAT_EQ(carrier->LocalScale().x, 2.0f);
        // Zoom positions are indexed by member and not by the order of calling, hence the finger
        // index and not n.
        EXPECT_TRUE(Near(carrier->Position(), c.ZoomPositions()[member]));
        // The zoom brings the finger just matched to the middle of the view.
        EXPECT_TRUE(Near(run.ShadowOf(kMembers[member]), {0, 0, 0}, 0.05f));
        // After the fifth match the hand does not settle back at rest but leaves the screen, so
        // the return is not checked.
        if (n == 4) break;
        run.RunTo(match + 4.0);
        EXPECT_FLOAT_EQ(carrier->LocalScale().x, 1.0f);
        EXPECT_TRUE(Near(carrier->Position(), rest));
    }
    const double lastMatch = run.lastMatch;
    EXPECT_EQ(run.State().objCount, 5);
    run.RunTo(lastMatch + 4.1);
    EXPECT_LT(carrier->Position().x, rest.x);  // sliding out
    // The music stays at the scene's volume: the mix, not the scene, dips it under the praise.
    EXPECT_FLOAT_EQ(run.Get().MainCamera()->Object().Get<AudioSource>()->volume, 1.0f);
    run.RunTo(lastMatch + 4.3);
    EXPECT_TRUE(c.trigger->ActiveSelf());
    // The wait ends when the scene stops running, and 17 s are counted from the fifth match. The
    // 15 s limit suffices because 4.3 s have already passed.
    run.RunUntil([&] { return !run.StillRunning(); }, 15.0);
    EXPECT_NEAR(run.Elapsed() - lastMatch, 17.0, 2 * kFrame);
}

}  // namespace
}  // namespace ff
