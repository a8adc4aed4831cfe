// The peekaboo scene of the real game, headless: the hide-and-seek cycle's
// timetable, its new babies and the catalogue's marks left alone; the baby
// queue's entries, waves and bobs and its turns at the edges; the giggle and hop
// of a touch; and the move on to another toy scene.
#include <gtest/gtest.h>

#include <set>

#include "ToyRun.h"
#include "behaviours/Waving.h"
#include "catalogue/DAL.h"
#include "catalogue/DataTable.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/BabyQueue.h"
#include "play/HideNSeek.h"

namespace ff {
namespace {

// Doubles as the tolerance for events that can only be noticed on a frame and as the step from the
// present time to the next frame when a tap's sounds are counted.
constexpr double kFrame = 1.0 / 60.0;

// Opens the peekaboo scene under a chosen seed. Hider and Queue dereference what they find by name
// without checking it, so each test asserts ok before it uses them.
class PeekRun : public test::ToyRun {
  public:
    explicit PeekRun(std::uint64_t seed = 1) : ToyRun("peekaboo", seed) {}
    HideNSeek& Hider() { return *Find("HideAndSeek")->Get<HideNSeek>(); }
    BabyQueue& Queue() { return *Find("BabyQueue")->Get<BabyQueue>(); }
    // Takes a point on the scene's clock, not a duration, so a time already past steps nothing.
    // The small slack keeps rounding in the summed frame times from costing an extra frame.
    void RunTo(double elapsed) {
        while (Elapsed() < elapsed - 1e-6) Step();
    }
};

std::size_t Displayed(const GameState& state) {
    return DAL::getSortedResults(state, "DISPLAYED=True").size();
}

TEST(PeekabooTest, TheHideAndSeekCycleFollowsItsTimetable) {
    PeekRun run;
    ASSERT_TRUE(run.ok);
    ObjectRef hider = run.Find("HideAndSeek");
    // Taken before the test steps at all, since the toy is later away from here for nearly half of
    // the cycle.
    const glm::vec3 home = hider->Position();
    struct Sample {
        double at;
        float degrees;
        glm::vec2 offset;  // from home
    };
    // Each move has had its second to finish; the tilts and bobs are measured from home.
    const std::vector<Sample> timetable = {
        {1.1, 55, {0, 0}},    {3.6, -45, {0, 0}},    {5.6, -45, {0, 1}},     {7.6, -45, {0, 0}},
        {9.95, 0, {-5.5, 0}}, {11.1, 55, {-5.5, 0}}, {13.6, -45, {-5.5, 0}}, {16.1, 0, {-5.5, 1.5}},
        {18.45, 0, {0, 0}},   {19.6, 55, {0, 0}}};
    // The samples must stay in rising order, because RunTo cannot go back. The last one is the
    // first again, one cycle on: 18.5 + 1.1 = 19.6.
    for (const Sample& s : timetable) {
        run.RunTo(s.at);
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(hider->RotationDegrees(), s.degrees, 0.2f);
        EXPECT_NEAR(hider->Position().x - home.x, s.offset.x, 0.05f);
        EXPECT_NEAR(hider->Position().y - home.y, s.offset.y, 0.05f);
    }
}

TEST(PeekabooTest, OneCycleLastsEighteenAndAHalfSecondsWithSevenNewBabies) {
    PeekRun run;
    ASSERT_TRUE(run.ok);
    // The first baby is already counted before the test takes a step, so a cycle's seven include
    // it.
    EXPECT_EQ(run.Hider().babiesShown, 1);
    std::set<std::string> pictures;
    ObjectRef baby = run.Find("PeekBaby");
    // Reading the picture on every frame catches each baby however long it stays. The loop stops
    // just short of the cycle's end, so the eighth baby, which opens the second cycle, is left
    // out.
    while (run.Elapsed() < HideNSeek::kCycleSeconds - 0.05) {
        pictures.insert(baby->Get<SpriteRenderer>()->sprite->name);
        run.Step();
    }
    EXPECT_EQ(run.Hider().babiesShown, 7);
    run.RunTo(HideNSeek::kCycleSeconds + 0.05);
    EXPECT_EQ(run.Hider().babiesShown, 8);
    run.RunTo(2 * HideNSeek::kCycleSeconds - 0.05);
    EXPECT_EQ(run.Hider().babiesShown, 14);
    // The babies are the sets' baby pictures.
    for (const std::string& name : pictures)
        EXPECT_NE(name.find("/baby"), std::string::npos) << name;
    // The set folds repeated pictures together, so seven showings may give fewer than seven names.
    EXPECT_GE(pictures.size(), 3u);
}

TEST(PeekabooTest, TheDrawsLeaveTheCataloguesShownMarksAlone) {
    PeekRun run;
    ASSERT_TRUE(run.ok);
    const std::size_t before = Displayed(run.State());
    // Twenty seconds reach past the 18.5 of one cycle, so the draw that opens the second is
    // covered too.
    run.RunTo(20.0);
    EXPECT_EQ(Displayed(run.State()), before);
}

TEST(PeekabooTest, TheHomePositionIsTakenAfreshAtTheStartOfEachCycle) {
    PeekRun run;
    ASSERT_TRUE(run.ok);
    ObjectRef hider = run.Find("HideAndSeek");
    const glm::vec3 home = hider->Position();
    // Just before the second cycle the toy is nudged to another place.
    run.RunTo(HideNSeek::kCycleSeconds - 0.2);
    // A move still under way would write its own position over the one set below.
    run.Get().Tweens().Stop(*hider);
    const glm::vec3 moved = home + glm::vec3(1.0f, 0.5f, 0.0f);
    hider->SetPosition(moved);
    // Its bob goes up from where it stood, not from where the scene placed it.
    run.RunTo(HideNSeek::kCycleSeconds + 5.6);
    // The same moment as the timetable's 5.6 sample, where the bob stands one unit above home.
    EXPECT_NEAR(hider->Position().x, moved.x, 0.05f);
    EXPECT_NEAR(hider->Position().y, moved.y + 1.0f, 0.05f);
    run.RunTo(HideNSeek::kCycleSeconds + 9.95);
    EXPECT_NEAR(hider->Position().x, moved.x - 5.5f, 0.05f);
}

TEST(PeekabooTest, SixteenBabiesEnterOneAfterAnotherEachFromADifferentSet) {
    PeekRun run;
    ASSERT_TRUE(run.ok);
    // A negative time marks a baby not yet seen, so only its first sighting is recorded.
    std::vector<double> entered(BabyQueue::kBabies, -1.0);
    run.RunUntil(
        [&] {
            // Each baby is an object named by its index, from "0" to "15". The last is due at 2.0
            // + 0.7 * 15 = 12.5 seconds, inside the limit of 15.
            for (int i = 0; i < BabyQueue::kBabies; ++i)
                if (entered[i] < 0 && run.Find(std::to_string(i))) entered[i] = run.Elapsed();
            return entered.back() >= 0;
        },
        15.0);
    std::set<std::string> pictures;
    for (int i = 0; i < BabyQueue::kBabies; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(entered[i], 2.0 + 0.7 * i, kFrame + 1e-6);
        ObjectRef baby = run.Find(std::to_string(i));
        ASSERT_TRUE(baby);
        EXPECT_EQ(baby->LocalScale(), glm::vec3(0.6f));
        auto* main = baby->FindChild("main")->Get<SpriteRenderer>();
        pictures.insert(main->sprite->name);
        EXPECT_NE(main->sprite->name.find("/dad"), std::string::npos) << main->sprite->name;
    }
    // Holds only if no two babies share a picture, since the set would drop the second.
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(BabyQueue::kBabies));
}

TEST(PeekabooTest, MostBabiesWaveAtTheirOwnPaceAndTheOthersBobTheirHeads) {
    int waving = 0, all = 0;
    // The share of wavers is random, so several seeds are pooled and anything from 0.55 to 0.85
    // passes.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        PeekRun run(seed);
        ASSERT_TRUE(run.ok);
        // Past 12.5 seconds, when the sixteenth baby enters, so the whole queue is there to be
        // counted.
        run.RunTo(13.0);
        for (const ObjectRef& baby : run.Queue().baby) {
            ASSERT_TRUE(baby);
            ++all;
            const auto* wave = baby->Get<Waving>();
            // A Move tween on the "main" child is what tells a head-bobber from a waver; both
            // carry a Waving.
            const bool bobbing =
                run.Get().Tweens().Count(*baby->FindChild("main"), TweenKind::Move) > 0;
            if (bobbing) {
                EXPECT_FLOAT_EQ(wave->speed, 4.5f);
                continue;
            }
            ++waving;
            EXPECT_GE(wave->speed, 7.0f);
            EXPECT_LE(wave->speed, 10.0f);
            EXPECT_GE(wave->angle, 15.0f);
            EXPECT_LE(wave->angle, 19.0f);
            // With the ranges above, this leaves whole speeds from 7 to 10 and whole angles from
            // 15 to 19.
            EXPECT_EQ(wave->speed, std::floor(wave->speed));
            EXPECT_EQ(wave->angle, std::floor(wave->angle));
        }
    }
    EXPECT_NEAR(static_cast<double>(waving) / all, 0.7, 0.15);
}

// The babies' x in queue order, and whether they all walk the same way.
std::vector<float> LineX(BabyQueue& queue, float& direction, bool& together) {
    std::vector<float> xs;
    together = true;
    direction = 0.0f;
    for (const ObjectRef& baby : queue.baby) {
        xs.push_back(baby->Position().x);
        const float vx = baby->Get<Rigidbody2D>()->Velocity().x;
        // The first baby that moves sets the reference direction.
        if (direction == 0.0f) direction = vx;
        // The product is positive only for two velocities of the same sign, so a baby standing
        // still also breaks the line: -2 against 2 gives -4, and against 0 gives 0.
        if (vx * direction <= 0.0f) together = false;
    }
    return xs;
}

TEST(PeekabooTest, TheLineTurnsTogetherBeyondEachEdgeKeepingItsSpacing) {
    PeekRun run;
    ASSERT_TRUE(run.ok);
    BabyQueue& queue = run.Queue();
    // The line walks on for as long as the scene lives; here it is not ended.
    run.Get().Destroy(run.Find("GameController"));
    const float edge = run.State().rightX;
    ASSERT_GT(edge, 0.0f);
    // The left edge has to come first, as the babies start out walking left; the second pass then
    // follows the same line back to the right.
    for (bool leftward : {true, false}) {
        SCOPED_TRACE(leftward ? "at the left edge" : "at the right edge");
        ASSERT_TRUE(
            run.RunUntil([&] { return queue.lastBaby && queue.right2Left != leftward; }, 60));
        float direction = 0.0f;
        bool together = false;
        const std::vector<float> xs = LineX(queue, direction, together);
        EXPECT_TRUE(together);
        // The sign is read after the turn, so it is positive at the left edge and negative at the
        // right.
        EXPECT_EQ(direction > 0.0f, leftward);  // walking back now
        if (leftward) {
            // The fifteenth decides, the sixteenth still a spacing behind it.
            EXPECT_LT(xs[14], -1.0f - edge);
            // The turn must come soon after the threshold: with an edge at 9, the fifteenth baby
            // would have to be between -11.2 and -10.
            EXPECT_GT(xs[14], -1.0f - edge - 1.2f);
            EXPECT_GT(xs[15], xs[14]);
        } else {
            // Walking right, the first baby brings up the rear, so the rest of the line is already
            // beyond the edge when it turns.
            EXPECT_GT(xs[0], edge + 1.0f);
            EXPECT_LT(xs[0], edge + 1.0f + 1.2f);
        }
        for (std::size_t i = 1; i < xs.size(); ++i)
            EXPECT_NEAR(std::abs(xs[i] - xs[i - 1]), 1.4f, 0.1f) << i;
    }
}

TEST(PeekabooTest, TouchingTheBushOrAWalkingBabyGetsAGiggleAndAHop) {
    PeekRun run;
    ASSERT_TRUE(run.ok);
    ObjectRef bush = run.Find("Bush");
    const glm::vec3 bushHome = bush->Position();
    // Set before the tap, so that giggles heard earlier are not counted.
    double touched = run.Get().Time() + kFrame;
    run.TapScreen({run.Screen(bushHome + glm::vec3(0.0f, 0.6f, 0.0f))});
    EXPECT_EQ(run.SoundsHeard("toys/giggle_", touched), 1);
    run.Run(0.1);
    EXPECT_GT(bush->Position().y, bushHome.y + 0.2f);
    run.Run(0.5);
    EXPECT_NEAR(bush->Position().y, bushHome.y, 1e-3f);

    // Baby 3 enters at 2.0 + 0.7 * 3 = 4.1 seconds, so by now it is well on its way.
    run.RunTo(8.0);
    ObjectRef baby = run.Find("3");
    ASSERT_TRUE(baby);
    const glm::vec3 walking = baby->Position();
    // Makes sure nothing else takes the touch at this point; otherwise the tap would test another
    // object.
    ASSERT_EQ(run.Get().WorldObjectAt(run.Screen(walking)), baby);
    touched = run.Get().Time() + kFrame;
    run.TapScreen({run.Screen(walking)});
    EXPECT_EQ(run.SoundsHeard("toys/giggle_", touched), 1);
    run.Run(0.2);
    EXPECT_GT(baby->Position().y, walking.y + 0.3f);
    run.Run(1.0);
    EXPECT_NEAR(baby->Position().y, walking.y, 1e-3f);
    // A spacing of 1.4 at 0.7 seconds apart means about 2 units a second, so the 1.2 seconds since
    // the tap carry it some 2.4 to the left.
    EXPECT_LT(baby->Position().x, walking.x - 2.0f);  // it kept walking
}

TEST(PeekabooTest, AfterTwoCyclesAnotherToySceneLoads) {
    PeekRun run;
    ASSERT_TRUE(run.ok);
    ObjectRef hider = run.Find("HideAndSeek");
    // The reference turns false once its object is gone, which is how the change of scene shows.
    // Two cycles make 37 seconds, so the limit of 40 leaves some room.
    run.RunUntil([&] { return !hider; }, 40.0);
    ASSERT_FALSE(hider);
    EXPECT_NEAR(run.Elapsed(), 37.0, 0.3);
    const std::string next = run.Get().ActiveSceneName();
    // Either scene may follow, so both names are accepted.
    EXPECT_TRUE(next == "popPlay" || next == "eggBreakGame") << next;
}

}  // namespace
}  // namespace ff
