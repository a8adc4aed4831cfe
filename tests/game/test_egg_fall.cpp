// The egg-fall scene of the real game, run headless over the built scene file:
// the eggs' drop and the hand's entrance, the slots for each screen shape, the
// hint that stops at the first break, a break (at rest and in mid-fall) with its
// crack, pieces and grown member, the drag onto the shadow, the end scheduled
// once, and the odds of chocolate eggs and of the next play scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "MatchRun.h"
#include "TestGame.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/GameState.h"
#include "menu/MenuButtons.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/SpriteRenderer.h"
#include "play/Draggable.h"
#include "play/EggBreakController.h"
#include "play/EggFallGameController.h"

namespace ff {
namespace {

using test::kFrame;
using test::kMembers;
using test::MatchRun;
using test::Near;

// Runs the scene headless on a seeded MatchRun, where time moves only as a test steps it, so
// moments such as the first hint at 3.0 seconds can be pinned to within a frame or two. A test
// moves the clock to a known point, sends presses or drags, then reads the controller, the eggs
// and the shared game state. Order matters: an egg has to be broken and its member fully grown
// before it can be dragged, and the end is scheduled only after the fifth match. The last test
// starts from the menu instead, to count where the play button leads.
class EggFallRun : public MatchRun {
  public:
    explicit EggFallRun(std::uint64_t seed = 1, SessionOptions extra = {})
        : MatchRun("eggFallGame", seed, "Main Camera", extra) {}
    EggFallGameController& Scene() { return *controller->Get<EggFallGameController>(); }
    ObjectRef Egg(const std::string& member) { return Find(member); }
    // The result of Get is dereferenced unchecked, so the object passed in must carry an
    // EggBreakController.
    EggBreakController& Breakable(const ObjectRef& egg) { return *egg->Get<EggBreakController>(); }
    // Presses on an egg where it is now, and lets go.
    void TapEgg(const ObjectRef& egg, int finger = 1) {
        Send(InputEvent::Kind::Down, egg->Position(), finger);
        // The position is read again for the release, because an egg still falling can have moved
        // since the press.
        Send(InputEvent::Kind::Up, egg->Position(), finger);
    }
    // Breaks the egg, waits until its member can be carried and carries it home.
    void BreakAndPlace(const std::string& member) {
        const ObjectRef egg = Egg(member);
        TapEgg(egg);
        // The member has no Draggable until it has finished growing, which takes between 0.25 and
        // 0.6 seconds, so an earlier drag would carry nothing.
        Run(0.6);
        Drag(egg->Position(), ShadowOf(member));
    }
    // Any tween on an unbroken egg counts as a shake, so ask only once the eggs have landed.
    // Broken eggs are passed over, so that a tween on a member who has stepped out is not taken
    // for a hint.
    bool Shaking() {
        for (const ObjectRef& egg : Scene().ShuffledEggs())
            if (!Breakable(egg).IsBroken() && Get().Tweens().Count(*egg) > 0) return true;
        return false;
    }
};

TEST(EggFallTest, TheEggsDropOneEveryFourTenthsAndTheHandBringsTheShadows) {
    EggFallRun run(3);
    EggFallGameController& c = run.Scene();
    const auto eggs = c.ShuffledEggs();
    ASSERT_EQ(eggs.size(), 5u);
    std::set<std::string> names;
    for (const ObjectRef& egg : eggs) names.insert(egg->Name());
    EXPECT_EQ(names, (std::set<std::string>{"dad", "mom", "bro", "sis", "baby"}));
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // RunUntil gives the scene's elapsed time, not the time waited in this call: egg 1 is
        // expected at 0.4 and egg 4 at 1.6.
        EXPECT_NEAR(run.RunUntil([&] { return eggs[i]->ActiveSelf(); }, 1.0), 0.4 * i, kFrame / 2);
        EXPECT_GT(eggs[i]->Position().y, c.InitialPositions()[i].y + 5.0f);  // high above
    }
    const auto* handPicture = c.hand->Get<SpriteRenderer>();
    EXPECT_TRUE(handPicture->visible);
    // The last egg starts at 1.6, so this leaves it 0.7 seconds to reach its slot.
    run.RunTo(2.3);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(Near(eggs[i]->Position(), c.InitialPositions()[i])) << i;
    const DataRow* set = c.DrawnSet();
    ASSERT_TRUE(set);
    // The set's row holds its sprites in pairs, the member and then its shadow: for k = 2 they are
    // 4 and 5 columns past the first sprite column.
    for (std::size_t k = 0; k < 5; ++k) {
        const ObjectRef finger = run.Find(std::string(kMembers[k]) + "_shadow");
        EXPECT_EQ(finger->Get<SpriteRenderer>()->sprite,
                  set->GetSprite(kFirstSpriteColumn + 2 * k + 1));
        EXPECT_EQ(finger->Get<AudioSource>()->clip, c.fingerNamesAudio[k]);
        EXPECT_EQ(run.Breakable(run.Egg(kMembers[k])).character,
                  set->GetSprite(kFirstSpriteColumn + 2 * k));
    }
}

TEST(EggFallTest, TheSlotsMoveRightOnWideScreensOnly) {
    struct Case {
        float aspect;
        float correction;
    };
    // The cases close in on both steps: the correction changes somewhere between 1.5 and 1.6, and
    // again between 1.7 and 1.78.
    for (const Case& c : {Case{2.17f, 0.8f}, Case{1.78f, 0.8f}, Case{1.7f, 0.6f}, Case{1.6f, 0.6f},
                          Case{1.5f, 0.0f}, Case{1.33f, 0.0f}})
        EXPECT_FLOAT_EQ(EggFallGameController::CorrectionFor(c.aspect), c.correction) << c.aspect;

    struct Screen {
        int width, height;
        float correction;
    };
    for (const Screen& s : {Screen{1920, 1080, 0.8f}, Screen{1024, 768, 0.0f}}) {
        SCOPED_TRACE(s.width);
        SessionOptions options;
        options.size = std::make_pair(s.width, s.height);
        EggFallRun run(1, options);
        const auto& slots = run.Scene().InitialPositions();
        const float halfWidth = run.Get().MainCamera()->HalfWidth();
        EXPECT_FLOAT_EQ(run.State().leftX, 0.6f - halfWidth);
        // On 1920 by 1080 the first slot lies 0.6 + 0.8 + 0.79 = 2.19 to the right of -halfWidth,
        // and on 1024 by 768 only 1.39. The second slot is 2.5 further on in both.
        EXPECT_NEAR(slots[0].x, run.State().leftX + s.correction + 0.79f, 1e-4f);
        EXPECT_NEAR(slots[1].x, run.State().leftX + s.correction + 3.29f, 1e-4f);
        // The heights are the same for both screens; the correction moves the slots sideways only.
        const float ys[5] = {-2.5f, -1.4f, 0.6f, 1.9f, 3.8f};
        for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(slots[i].y, ys[i]);
    }
}

TEST(EggFallTest, AnEggShakesEveryThreeAndAHalfSecondsUntilTheFirstBreak) {
    EggFallRun run(2);
    run.RunTo(2.9);
    EXPECT_FALSE(run.Shaking());
    std::vector<double> starts;
    bool was = false;
    // Only the frame on which shaking begins is recorded, not each frame of a shake. Hints at
    // about 3.0, 6.5 and 10.0 fit before 11, hence at least three starts.
    while (run.Elapsed() < 11.0) {
        run.Step();
        const bool now = run.Shaking();
        if (now && !was) starts.push_back(run.Elapsed());
        was = now;
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(starts[0], 3.0, 2 * kFrame);
    EXPECT_NEAR(starts[1] - starts[0], 3.5, 2 * kFrame);
    run.TapEgg(run.Scene().ShuffledEggs()[0]);
    EXPECT_TRUE(run.Scene().anyEggBreak);
    // Leaves time for a shake already under way on another egg to finish before the checks begin.
    run.Run(1.0);
    // Ten seconds cover at least two more of the 3.5 second intervals.
    for (double t = 0; t < 10.0; t += 0.25) {
        run.Run(0.25);
        ASSERT_FALSE(run.Shaking()) << run.Elapsed();
    }
}

TEST(EggFallTest, BrokenBeforeTheFirstHintNoEggEverShakes) {
    EggFallRun run(2);
    // The eggs are down by 2.3 and the first hint is due at 3.0, so the break falls between the
    // two.
    run.RunTo(2.5);
    run.TapEgg(run.Scene().ShuffledEggs()[1]);
    run.Run(1.0);
    // The checks run from about 3.5 to 11.5, taking in 6.5 and 10.0, when later hints would come.
    for (double t = 0; t < 8.0; t += 0.25) {
        run.Run(0.25);
        ASSERT_FALSE(run.Shaking()) << run.Elapsed();
    }
}

TEST(EggFallTest, ATapCracksTheEggThrowsItsShellAndTheMemberStepsOutToBeCarried) {
    EggFallRun run(4);
    run.RunTo(3.0);
    const ObjectRef egg = run.Egg("mom");
    EggBreakController& breakable = run.Breakable(egg);
    const glm::vec3 rest = egg->Position();
    run.Send(InputEvent::Kind::Down, rest);
    // The press alone breaks the egg; the release is not sent until further down.
    EXPECT_TRUE(breakable.IsBroken());
    EXPECT_TRUE(egg->Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(egg->Get<SpriteRenderer>()->sprite, breakable.character);
    ASSERT_EQ(breakable.Pieces().size(), 3u);
    // Kept as a copy, so the same pieces can be compared after more taps and followed until they
    // are destroyed, when each reference turns false.
    std::vector<ObjectRef> pieces = breakable.Pieces();
    // One frame of the strongest throw (three times the speed) carries a piece about 0.3.
    for (const ObjectRef& piece : pieces) EXPECT_TRUE(Near(piece->Position(), rest, 0.4f));
    run.Send(InputEvent::Kind::Up, rest);
    // A second tap, and a second finger, change nothing.
    run.TapEgg(egg);
    run.TapEgg(egg, 2);
    EXPECT_EQ(breakable.Pieces(), pieces);
    run.Run(0.25);
    EXPECT_LT(egg->LocalScale().x, EggBreakController::kMemberScale);  // still growing
    EXPECT_FALSE(egg->Get<Draggable>());
    run.Run(0.35);
    EXPECT_FLOAT_EQ(egg->LocalScale().x, EggBreakController::kMemberScale);
    ASSERT_TRUE(egg->Get<Draggable>());
    EXPECT_TRUE(egg->Get<Collider2D>()->enabled);
    // The shell flies apart and falls.
    std::set<float> xs;
    // Rounding to tenths makes nearly equal positions fall together, so three different values
    // mean the pieces have really spread.
    for (const ObjectRef& piece : pieces) xs.insert(std::round(piece->Position().x * 10));
    EXPECT_EQ(xs.size(), 3u);
    run.Run(2.0);
    for (const ObjectRef& piece : pieces) EXPECT_LT(piece->Position().y, rest.y);
    // Carried onto another member's shadow it springs home; onto its own it snaps.
    run.Drag(MatchRun::By(-4.5f, egg->Position(), run.ShadowOf("dad")));
    EXPECT_FALSE(egg->Get<Draggable>()->IsSnapped());
    run.Run(0.6);
    EXPECT_TRUE(Near(egg->Position(), rest, 0.05f));
    run.Drag(egg->Position(), run.ShadowOf("mom"));
    EXPECT_TRUE(egg->Get<Draggable>()->IsSnapped());
    // Five members start unmatched; the drop on the wrong shadow took nothing off the count.
    EXPECT_EQ(run.State().objCount, 4);
    EXPECT_TRUE(run.Sounding("mom_shadow"));
    // The pieces go five seconds after the break, whatever else happens.
    const double brokeAt = 3.0;
    run.RunUntil([&] { return !pieces[0]; }, 5.0);
    // The press was sent at 3.0, so the pieces should be gone at about 8.0 on the scene's clock.
    EXPECT_NEAR(run.Elapsed() - brokeAt, 5.0, 3 * kFrame);
    for (const ObjectRef& piece : pieces) EXPECT_FALSE(piece);
}

TEST(EggFallTest, AnEggBrokenInMidFallThrowsItsShellFromWhereItIs) {
    EggFallRun run(5);
    const ObjectRef last = run.Scene().ShuffledEggs()[4];
    run.RunUntil([&] { return last->ActiveSelf(); }, 2.0);
    run.Run(0.1);
    const glm::vec3 slot = run.Scene().InitialPositions()[4];
    const glm::vec3 falling = last->Position();
    // Makes sure the egg is still well above its slot, or the test would only repeat a break at
    // rest.
    ASSERT_GT(falling.y, slot.y + 1.0f);
    run.TapEgg(last);
    EggBreakController& breakable = run.Breakable(last);
    ASSERT_TRUE(breakable.IsBroken());
    // The bound is lower than the 1.0 above, since egg and pieces can move during the frames of
    // the tap.
    for (const ObjectRef& piece : breakable.Pieces()) EXPECT_GT(piece->Position().y, slot.y + 0.5f);
    // The member lands in its slot all the same and can be placed.
    run.Run(1.0);
    EXPECT_TRUE(Near(last->Position(), slot));
    run.Drag(last->Position(), run.ShadowOf(last->Name()));
    EXPECT_TRUE(last->Get<Draggable>()->IsSnapped());
}

TEST(EggFallTest, FiveMatchesEndTheSceneOnceAndTheNextPlaySceneComes18SecondsLater) {
    EggFallRun run(6);
    EggFallGameController& c = run.Scene();
    run.RunTo(2.5);
    for (int k = 0; k < 5; ++k) {
        run.BreakAndPlace(kMembers[k]);
        // The count goes 4, 3, 2, 1, 0, and the end must not be scheduled before it reaches 0.
        EXPECT_EQ(run.State().objCount, 4 - k);
        EXPECT_EQ(c.EndScheduled(), k == 4);
    }
    const double last = run.lastMatch;
    const ObjectRef carrier = c.RotateHand;
    // Taken before the hand leaves, to show later that it has moved off to the left.
    const glm::vec3 rest = carrier->Position();
    run.RunTo(last + 1.1);
    // The music stays at the scene's volume: the mix, not the scene, dips it under the praise.
    EXPECT_FLOAT_EQ(run.Get().MainCamera()->Object().Get<AudioSource>()->volume, 1.0f);
    EXPECT_FALSE(c.trigger->ActiveSelf());
    run.RunTo(last + 1.5);
    EXPECT_TRUE(c.trigger->ActiveSelf());
    run.RunTo(last + 3.0);
    EXPECT_LT(carrier->Position().x, rest.x);
    // Every frame checks for the end; it is scheduled only once.
    EXPECT_TRUE(run.Get().HasScheduledOperation(c, "LoadNextScene"));
    run.RunUntil([&] { return !run.StillRunning(); }, 20.0);
    EXPECT_NEAR(run.Elapsed() - last, 18.0, 2 * kFrame);
    // One more step lets the scene change take effect before the active scene's name is read.
    run.Step();
    const std::string next = run.Get().ActiveSceneName();
    EXPECT_TRUE(next == "scene2" || next == "scene3" || next == "eggFallGame") << next;
}

TEST(EggFallTest, AboutFourVisitsInTenHaveChocolateEggs) {
    EggFallRun run(7);
    int chocolate = 0;
    constexpr int kVisits = 400;
    for (int visit = 0; visit < kVisits; ++visit) {
        run.Reload();
        // Fetched anew on each visit, because a reload replaces the scene's objects and an older
        // reference would not outlive it.
        EggFallGameController& c = run.Scene();
        const bool all =
            std::all_of(c.familyObjects.begin(), c.familyObjects.end(), [&](const ObjectRef& egg) {
                return egg->Get<SpriteRenderer>()->sprite == c.chocolateEgg;
            });
        const bool none =
            std::none_of(c.familyObjects.begin(), c.familyObjects.end(), [&](const ObjectRef& egg) {
                return egg->Get<SpriteRenderer>()->sprite == c.chocolateEgg;
            });
        // One draw decides for all five eggs, so a mixture is a failure whatever the odds.
        ASSERT_TRUE(all || none);
        ASSERT_EQ(all, c.ChocolateEggs());
        if (all) {
            ++chocolate;
            EXPECT_EQ(run.Breakable(c.familyObjects[0]).eggPieceSprites, c.chocolateEggPieces);
        }
    }
    // Between 132 and 188 chocolate visits out of 400 pass.
    EXPECT_NEAR(chocolate / double(kVisits), 0.4, 0.07);
}

TEST(EggFallTest, ThePlayButtonDrawsEachPlaySceneAboutAThirdOfTheTime) {
    test::TestGame game;
    ASSERT_TRUE(game.Start()) << game.startError;
    ASSERT_TRUE(game.RunUntilScene("menu"));
    std::map<std::string, int> loads;
    constexpr int kDraws = 600;
    for (int i = 0; i < kDraws; ++i) {
        MenuButtons::LoadRandomPlayScene(game.Get().Scenes(), game.Get().GetRandom(),
                                         game.Get().GetLog());
        // The load is only asked for above; this step carries it out, so the name counted next is
        // the scene drawn.
        game.Session().Step();
        ++loads[game.Get().ActiveSceneName()];
    }
    // Checked before the loop below, where indexing the map with a scene that was not drawn would
    // add it with a count of zero.
    ASSERT_EQ(loads.size(), 3u);
    // Each scene may come up between 164 and 236 times in 600 draws.
    for (const char* scene : {"scene2", "scene3", "eggFallGame"})
        EXPECT_NEAR(loads[scene] / double(kDraws), 1.0 / 3, 0.06) << scene;
    for (const std::string& line : game.Get().GetLog().Lines())
        EXPECT_EQ(line.find("is not in this build"), std::string::npos) << line;
}

}  // namespace
}  // namespace ff
