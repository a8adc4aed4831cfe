// The children's help and touch answers in the play scenes and the rhymes, run
// headless over the real scene files: a scene left alone ends by itself, touches
// that never match get a member placed every 30 s and the scene over within
// three minutes, taps alone finish every matching scene, the pointing hand comes
// after 5 s in every play and toy scene (on an egg where no member is out),
// only drops near a member's own shadow (or taps) count towards the tap's
// glide, the parents' switch turns the tap off, members answer within a
// fingertip of their centre, empty touches sparkle, the celebration's bubbles
// pop, scene3 asks again, and touches on rhyme members answer without moving
// the rhyme's timetable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchRun.h"
#include "TestGame.h"
#include "behaviours/TouchSparkle.h"
#include "catalogue/GameState.h"
#include "catalogue/SharedPrefSettings.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ui.h"
#include "play/Bubble.h"
#include "play/Draggable.h"
#include "play/EggBreakController.h"
#include "play/EggBreakGameController.h"
#include "play/GiggleHop.h"
#include "play/MatchHelp.h"
#include "play/ShadowDrag.h"
#include "play/ToySceneChain.h"

namespace ff {
namespace {

using test::kFrame;
using test::MatchRun;

struct SceneCase {
    const char* scene;
    const char* controller;
};

const SceneCase kMatchingScenes[] = {
    {"scene2", "GameController"}, {"scene3", "GameController"}, {"eggFallGame", "Main Camera"}};

std::vector<ShadowDrag*> Waiting(Runtime& runtime) {
    std::vector<ShadowDrag*> found;
    for (const auto& root : runtime.Roots())
        for (auto* drag : root->GetInSubtree<ShadowDrag>())
            if (drag->CanBePickedUp()) found.push_back(drag);
    return found;
}

std::vector<EggBreakController*> WholeEggs(Runtime& runtime) {
    std::vector<EggBreakController*> found;
    for (const auto& root : runtime.Roots())
        for (auto* egg : root->GetInSubtree<EggBreakController>())
            if (egg->Object().ActiveInHierarchy() && !egg->IsBroken()) found.push_back(egg);
    return found;
}

MatchHelp& HelpOf(MatchRun& run) {
    return *run.Find("MatchHelp")->Get<MatchHelp>();
}

// A short press and release on the spot, as a toddler taps.
void TapAt(MatchRun& run, glm::vec3 world) {
    run.Send(InputEvent::Kind::Down, world);
    run.Send(InputEvent::Kind::Up, world);
}

class MatchingHelp : public ::testing::TestWithParam<SceneCase> {};

TEST_P(MatchingHelp, LeftAloneTheSceneEndsByItselfIntoTheNextPlayScene) {
    MatchRun run(GetParam().scene, 3, GetParam().controller);
    // Nothing is placed before 30 s without a match are over.
    run.RunTo(MatchHelp::kPlaceOneAfterNoMatch - 0.5);
    EXPECT_EQ(run.State().objCount, 5);
    run.RunTo(180.0);
    EXPECT_FALSE(run.StillRunning()) << "still in " << run.Get().ActiveSceneName();
    const std::string next = run.Get().ActiveSceneName();
    EXPECT_TRUE(next == "scene2" || next == "scene3" || next == "eggFallGame") << next;
}

// Touching all the time without ever making a match (a palm on the sky, taps
// everywhere but on a member) gets a member placed after 30 s without a match,
// the rest two minutes in, and the scene is over within three minutes.
TEST_P(MatchingHelp, TouchesThatNeverMatchGetAMemberPlacedEvery30SecondsAndEndWithin3Minutes) {
    MatchRun run(GetParam().scene, 4, GetParam().controller);
    std::vector<double> placed;
    while (run.StillRunning() && run.Elapsed() < 300.0) {
        const int before = run.State().objCount;
        TapAt(run, {-2.5f, 2.0f, 0.0f});  // open sky left of the hand
        run.Run(1.0);
        if (run.StillRunning() && run.State().objCount < before) placed.push_back(run.Elapsed());
    }
    EXPECT_FALSE(run.StillRunning()) << "still in " << run.Get().ActiveSceneName();
    EXPECT_LT(run.Elapsed(), 180.0);
    ASSERT_GE(placed.size(), 3u);
    // The first waits 30 s from when the members could be dragged; each next one
    // comes 30 s after the one before, and a called member's way in besides.
    EXPECT_GT(placed[0], MatchHelp::kPlaceOneAfterNoMatch);
    EXPECT_LT(placed[0], MatchHelp::kPlaceOneAfterNoMatch + 12.0);
    for (std::size_t k = 1; k < placed.size() && placed[k] < MatchHelp::kPlaceAllAfter; ++k) {
        EXPECT_GT(placed[k] - placed[k - 1], MatchHelp::kPlaceOneAfterNoMatch - 1.0) << k;
        EXPECT_LT(placed[k] - placed[k - 1], MatchHelp::kPlaceOneAfterNoMatch + 12.0) << k;
    }
    const std::string next = run.Get().ActiveSceneName();
    EXPECT_TRUE(next == "scene2" || next == "scene3" || next == "eggFallGame") << next;
}

TEST_P(MatchingHelp, TapsAloneFinishTheSceneThroughTheAssist) {
    MatchRun run(GetParam().scene, 5, GetParam().controller);
    int taps = 0;
    while (run.StillRunning() && run.Elapsed() < 150.0) {
        run.Run(0.5);
        if (!run.StillRunning()) break;
        if (run.State().objCount == 0) continue;
        for (auto* member : Waiting(run.Get())) {
            TapAt(run, member->Object().Position());
            ++taps;
        }
        for (auto* egg : WholeEggs(run.Get())) {
            TapAt(run, egg->Object().Position());
            ++taps;
        }
    }
    EXPECT_FALSE(run.StillRunning()) << "objCount " << run.State().objCount;
    EXPECT_GT(taps, 0);
    // The taps kept the minute without a touch from coming: the taps did it.
    EXPECT_LT(run.lastMatch, 120.0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MatchingHelp, ::testing::ValuesIn(kMatchingScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(MatchHelpTest, ThePointingHandShowsTheDragFiveSecondsAfterTheMembersCanBeDragged) {
    MatchRun run("scene2");
    auto draggable = [&] { return !Waiting(run.Get()).empty(); };
    const double ready = run.RunUntil(draggable, 10.0);
    run.RunTo(ready + MatchHelp::kShowAfter - 0.2);
    EXPECT_FALSE(run.Find("HelpHand"));
    run.RunTo(ready + MatchHelp::kShowAfter + 0.2);
    ObjectRef hand = run.Find("HelpHand");
    ASSERT_TRUE(hand);
    // It starts on a member and carries its picture towards the member's shadow.
    ASSERT_FALSE(Waiting(run.Get()).empty());
    ShadowDrag* member = Waiting(run.Get()).front();
    const glm::vec3 shadow = member->Target()->Position();
    const float before = glm::distance(glm::vec2(hand->Position()), glm::vec2(shadow));
    run.Run(1.5);
    ASSERT_TRUE(run.Find("HelpHand"));
    EXPECT_LT(glm::distance(glm::vec2(hand->Position()), glm::vec2(shadow)), before - 1.0f);
    // Only a picture: the member itself stays at home.
    EXPECT_TRUE(test::Near(member->Object().Position(), member->Home()));
    // A finger on a member sends the hand away.
    run.Send(InputEvent::Kind::Down, member->Object().Position());
    EXPECT_FALSE(run.Find("HelpHand"));
    run.Send(InputEvent::Kind::Up, member->Object().Position());
}

TEST(MatchHelpTest, TwoDropsHomeLetTheThirdTapGlideTheMemberOntoItsShadowWithTheFullReward) {
    MatchRun run("scene2");
    run.RunUntil([&] { return !Waiting(run.Get()).empty(); }, 10.0);
    ASSERT_FALSE(Waiting(run.Get()).empty());
    auto* member = dynamic_cast<Draggable*>(Waiting(run.Get()).front());
    ASSERT_TRUE(member);
    const std::string name = member->Object().Name();
    for (int drop = 0; drop < MatchHelp::kTapAfterDrops; ++drop) {
        TapAt(run, member->Object().Position());
        run.Run(0.7);
        EXPECT_FALSE(member->IsSnapped());
    }
    EXPECT_EQ(member->FailedDrops(), 2);
    TapAt(run, member->Object().Position());
    EXPECT_TRUE(member->IsGliding());
    run.Run(1.2);
    EXPECT_TRUE(member->IsSnapped());
    EXPECT_EQ(run.State().objCount, 4);
    EXPECT_TRUE(run.Sounding(name + "_shadow"));
    EXPECT_TRUE(run.Find("sparkles(Clone)"));
    EXPECT_EQ(member->Object().Parent()->Name(), "hand");
}

// A carry let go on another finger, or anywhere far from the member's own
// shadow, is not a try at the match; one let go just short of it is.
class DropsTowardsTheTap : public ::testing::TestWithParam<const char*> {};

TEST_P(DropsTowardsTheTap, OnlyDropsNearTheMembersOwnShadowCount) {
    MatchRun run(GetParam());
    run.RunUntil([&] { return !Waiting(run.Get()).empty(); }, 10.0);
    ASSERT_FALSE(Waiting(run.Get()).empty());
    ShadowDrag* member = Waiting(run.Get()).front();
    const glm::vec3 home = member->Object().Position();
    const glm::vec3 own = member->Target()->Position();
    // The other members' shadows that a straight carry reaches without passing
    // over its own.
    std::vector<glm::vec3> others;
    for (const char* name : test::kMembers) {
        ObjectRef shadow = run.Find(std::string(name) + "_shadow");
        if (!shadow || shadow == member->Target()) continue;
        const glm::vec2 a(home), b(shadow->Position()), p(own);
        const float along = glm::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
        if (glm::distance(a + along * (b - a), p) > 2.0f) others.push_back(shadow->Position());
    }
    ASSERT_FALSE(others.empty());
    for (int drop = 0; drop < 3; ++drop) {
        run.Drag(home, others[static_cast<std::size_t>(drop) % others.size()]);
        run.Run(0.7);
        ASSERT_FALSE(member->IsSnapped());
    }
    EXPECT_EQ(member->FailedDrops(), 0);
    // Just short of its own shadow, from the side of home.
    const glm::vec3 near = own + glm::normalize(home - own) * 1.6f;
    for (int drop = 0; drop < MatchHelp::kTapAfterDrops; ++drop) {
        run.Drag(home, near);
        run.Run(0.7);
        ASSERT_FALSE(member->IsSnapped());
    }
    EXPECT_EQ(member->FailedDrops(), MatchHelp::kTapAfterDrops);
    ASSERT_LT(run.Elapsed(), MatchHelp::kTapAfter);  // the glide is the drops' doing
    TapAt(run, member->Object().Position());
    EXPECT_TRUE(member->IsGliding());
}

INSTANTIATE_TEST_SUITE_P(Scenes, DropsTowardsTheTap, ::testing::Values("scene2", "scene3"));

// Every play and toy scene left alone shows where to touch within 5 s of the
// first moment there is something to touch (a member to drag, an egg to break,
// the egg the voice asks for, a toy): the pointing hand on it.
class EveryScene : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryScene, LeftAloneShowsWhereToTouchWithinFiveSeconds) {
    const std::string scene = GetParam();
    MatchRun run(scene, 2);
    auto touchable = [&] {
        if (scene == "eggBreakGame")
            return run.controller->Get<EggBreakGameController>()->AwaitingAnswer();
        if (scene == "popPlay" || scene == "peekaboo") return true;
        return !Waiting(run.Get()).empty() || !WholeEggs(run.Get()).empty();
    };
    const double ready = run.RunUntil(touchable, 15.0);
    ASSERT_TRUE(touchable());
    const double shown =
        run.RunUntil([&] { return static_cast<bool>(run.Find("HelpHand")); }, 30.0);
    ASSERT_TRUE(run.Find("HelpHand")) << "no help by " << shown;
    EXPECT_LE(shown - ready, 5.0 + 0.05);
    // It points at something a finger would meet.
    const ObjectRef hand = run.Find("HelpHand");
    const ObjectRef below = run.Get().WorldObjectAt(run.Screen(hand->Position()));
    EXPECT_TRUE(below) << "the hand points at nothing";
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene,
                         ::testing::Values("scene2", "scene3", "eggFallGame", "eggBreakGame",
                                           "popPlay", "peekaboo"));

// In the toy scenes a touch sends the hand away, and 5 s without one bring it back.
TEST(ToyHelpTest, ATouchSendsTheHandAwayAndFiveStillSecondsBringItBack) {
    for (const char* scene : {"popPlay", "peekaboo"}) {
        SCOPED_TRACE(scene);
        MatchRun run(scene, 2);
        run.RunTo(ToySceneChain::kShowAfterStill + 0.2);
        ASSERT_TRUE(run.Find("HelpHand"));
        const glm::vec3 sky{0.0f, 3.0f, 0.0f};
        TapAt(run, sky);
        EXPECT_FALSE(run.Find("HelpHand"));
        const double touched = run.Elapsed();
        run.RunTo(touched + ToySceneChain::kShowAfterStill - 0.2);
        EXPECT_FALSE(run.Find("HelpHand"));
        run.RunUntil([&] { return static_cast<bool>(run.Find("HelpHand")); }, 2.0);
        EXPECT_NEAR(run.Elapsed() - touched, ToySceneChain::kShowAfterStill, 0.1);
        const auto* chain = run.Find("GameController")->Get<ToySceneChain>();
        ASSERT_TRUE(chain->Pointed());
        EXPECT_TRUE(
            test::Near(run.Find("HelpHand")->Position(), chain->Pointed()->Position(), 0.05f));
    }
}

// Once the member out of the first egg is home, the eggs still whole are what
// is left to touch: the hand presses on one of them within 5 s.
TEST(MatchHelpTest, WithNoMemberOutTheHandPressesOnAnEggStillWhole) {
    MatchRun run("eggFallGame", 2, "Main Camera");
    run.RunTo(1.0);
    EggBreakController* egg = WholeEggs(run.Get()).front();
    TapAt(run, egg->Object().Position());
    ASSERT_TRUE(egg->IsBroken());
    run.RunUntil([&] { return !Waiting(run.Get()).empty(); }, 3.0);
    ASSERT_EQ(Waiting(run.Get()).size(), 1u);
    ShadowDrag* member = Waiting(run.Get()).front();
    run.Drag(member->Object().Position(), member->Target()->Position());
    ASSERT_TRUE(member->IsSnapped());
    const double matched = run.Elapsed();
    const double shown = run.RunUntil([&] { return static_cast<bool>(run.Find("HelpHand")); }, 8.0);
    ASSERT_TRUE(run.Find("HelpHand"));
    EXPECT_LE(shown - matched, MatchHelp::kShowAfter + 0.05);
    const ObjectRef below = run.Get().WorldObjectAt(run.Screen(run.Find("HelpHand")->Position()));
    ASSERT_TRUE(below);
    ASSERT_TRUE(below->Get<EggBreakController>());
    EXPECT_FALSE(below->Get<EggBreakController>()->IsBroken());
}

TEST(MatchHelpTest, WithTheParentsSwitchOffATapNeverGlides) {
    MatchRun run("scene2");
    run.Get().Prefs().SetInt(SharedPrefSettings::tapAssist, 0);
    run.Reload();
    EXPECT_FALSE(HelpOf(run).TapAssist());
    run.RunUntil([&] { return !Waiting(run.Get()).empty(); }, 10.0);
    run.Run(MatchHelp::kTapAfter + 1.0);
    ASSERT_FALSE(Waiting(run.Get()).empty());
    ShadowDrag* member = Waiting(run.Get()).front();
    for (int tap = 0; tap < 4; ++tap) {
        TapAt(run, member->Object().Position());
        run.Run(0.7);
    }
    EXPECT_FALSE(member->IsSnapped());
    EXPECT_EQ(run.State().objCount, 5);
}

TEST(MatchHelpTest, FifteenSecondsWithoutAMatchLetAFirstTapGlide) {
    MatchRun run("scene3");
    run.RunUntil([&] { return !Waiting(run.Get()).empty(); }, 10.0);
    run.Run(MatchHelp::kTapAfter + 0.5);
    ASSERT_FALSE(Waiting(run.Get()).empty());
    ShadowDrag* member = Waiting(run.Get()).front();
    EXPECT_EQ(member->FailedDrops(), 0);
    TapAt(run, member->Object().Position());
    run.Run(1.2);
    EXPECT_TRUE(member->IsSnapped());
}

// Presses a fingertip's width from each member's centre, in screen pixels at 1080p.
TEST(MatchHelpTest, EveryHeadIsPickedUpWithin60PixelsOfItsCentre) {
    SessionOptions options;
    options.size = std::pair{1920, 1080};
    MatchRun run("scene2", 1, "GameController", options);
    // Without the tap's glide, so that every press only picks the member up.
    run.Get().Prefs().SetInt(SharedPrefSettings::tapAssist, 0);
    run.Reload();
    run.RunUntil([&] { return Waiting(run.Get()).size() == 5; }, 10.0);
    const glm::vec2 offsets[] = {{60, 0}, {-60, 0}, {0, 60}, {0, -60}, {42, 42}};
    for (auto* member : Waiting(run.Get())) {
        for (glm::vec2 offset : offsets) {
            SCOPED_TRACE(member->Object().Name());
            const glm::vec2 at = run.Screen(member->Object().Position()) + offset;
            run.Get().QueueInput({InputEvent::Kind::Down, 1, at});
            run.Step();
            EXPECT_TRUE(member->IsHeld()) << offset.x << ", " << offset.y;
            run.Get().QueueInput({InputEvent::Kind::Up, 1, at});
            run.Step();
            run.Run(0.6);
        }
    }
}

TEST(MatchHelpTest, AMemberNotYetDraggableGigglesAndHopsWithoutLeavingItsFlight) {
    MatchRun run("scene2");
    run.RunTo(2.0);
    ObjectRef head = run.Scene2().FamilyHeads()[1];
    SceneObject* holder = head->Parent();
    run.Send(InputEvent::Kind::Down, head->Position());
    run.Send(InputEvent::Kind::Up, head->Position());
    EXPECT_TRUE(holder->Get<GiggleHop>()->Hopping());
    EXPECT_TRUE(holder->Get<AudioSource>()->IsPlaying());
    // The flight still comes, to its slot.
    run.RunTo(7.5);
    const auto slot = static_cast<std::size_t>(run.Scene2().ObjectsOrder()[1]);
    EXPECT_TRUE(test::Near(head->Position(), run.Scene2().InitialPositions()[slot]));
}

TEST(MatchHelpTest, ATouchOnEmptySkySparklesAndTwinkles) {
    MatchRun run("scene2");
    run.RunTo(1.0);
    const glm::vec3 sky{1.0f, 1.5f, 0.0f};
    ASSERT_FALSE(run.Get().WorldObjectAt(run.Screen(sky)));
    TapAt(run, sky);
    auto* sparkle = run.Find("TouchSparkles")->Get<TouchSparkle>();
    EXPECT_EQ(sparkle->Answered(), 1);
    EXPECT_TRUE(run.Find("touchSparkle(Clone)"));
    EXPECT_TRUE(run.Sounding("TouchSparkles"));
    // The sun answers by itself and leaves no sparkle.
    TapAt(run, run.Find("Sun")->Position());
    EXPECT_EQ(sparkle->Answered(), 1);
}

TEST(MatchHelpTest, TheCelebrationsBubblesPopWithASound) {
    MatchRun run("scene2");
    run.RunUntil([&] { return Waiting(run.Get()).size() == 5; }, 10.0);
    run.MatchAllHeads();
    run.RunUntil([&] { return run.Find("Celebration") != nullptr; }, 5.0);
    run.Run(1.0);
    std::vector<Bubble*> bubbles = run.Find("Celebration")->GetInSubtree<Bubble>();
    ASSERT_GE(bubbles.size(), 5u);
    Bubble* bubble = nullptr;
    for (auto* b : bubbles)
        if (run.Get().WorldObjectAt(run.Screen(b->Object().Position())).get() == &b->Object())
            bubble = b;
    ASSERT_TRUE(bubble);
    ObjectRef self = bubble->Object().Ref();
    TapAt(run, self->Position());
    EXPECT_TRUE(bubble->Popped());
    EXPECT_TRUE(self->Get<AudioSource>()->IsPlaying());
    EXPECT_TRUE(run.Find("BubblePop(Clone)"));
    // More keep coming until the next scene.
    run.Run(5.0);
    EXPECT_GE(run.Find("Celebration")->GetInSubtree<Bubble>().size(), 5u);
}

TEST(MatchHelpTest, Scene3AsksAgainEveryEightSecondsWhileTheMemberWaits) {
    MatchRun run("scene3");
    run.RunTo(1.1);
    ObjectRef member = run.Scene3().CurrentCharacter();
    ASSERT_TRUE(member);
    for (int again = 1; again <= 3; ++again) {
        run.RunTo(1.0 + 8.0 * again - 0.1);
        EXPECT_FALSE(member->Get<AudioSource>()->IsPlaying()) << again;
        run.RunTo(1.0 + 8.0 * again + 0.2);
        EXPECT_TRUE(member->Get<AudioSource>()->IsPlaying()) << again;
    }
}

// ---- rhymes ----------------------------------------------------------------

struct RhymeTimeline {
    std::vector<std::pair<long, std::string>> labels;  // frame, text
    long nextSceneFrame = -1;
};

const char* const kRhymeMembers[] = {"lolliDad", "lolliMom", "lolliBro", "lolliSis", "lolliBaby",
                                     "iceDad",   "iceMom",   "iceBro",   "iceSis",   "iceBaby"};

// Runs a rhyme to its end; with `touch`, taps every member in view twice a second
// and counts the giggles heard and hops seen.
RhymeTimeline RunRhyme(const std::string& scene, bool touch, int* answered = nullptr) {
    SessionOptions options;
    options.scene = scene;
    options.seed = 11;
    test::TestGame game(options);
    EXPECT_TRUE(game.Start());
    EXPECT_TRUE(game.RunUntilScene(scene));
    Runtime& runtime = game.Get();
    const long first = runtime.FrameCount();
    RhymeTimeline timeline;
    std::string last = "?";
    const ObjectRef controller = runtime.Find("RhymeController");
    // One frame, noting the label's changes and the scene's end.
    auto step = [&] {
        game.Session().Step();
        if (!controller) {
            if (timeline.nextSceneFrame < 0) timeline.nextSceneFrame = runtime.FrameCount() - first;
            return;
        }
        auto lyrics = runtime.Find("Lyrics");
        const std::string text = lyrics ? lyrics->Get<TextLabel>()->Text() : "";
        if (text != last) timeline.labels.push_back({runtime.FrameCount() - first, text});
        last = text;
    };
    while (runtime.FrameCount() - first < 80 * 60 && timeline.nextSceneFrame < 0) {
        if (touch && (runtime.FrameCount() - first) % 30 == 0) {
            for (const char* name : kRhymeMembers) {
                ObjectRef member = runtime.Find(name);
                if (!member) continue;
                const glm::vec2 at = runtime.MainCamera()->WorldToScreen(member->Position());
                if (runtime.WorldObjectAt(at) != member) continue;
                runtime.QueueInput({InputEvent::Kind::Down, 1, at});
                step();
                runtime.QueueInput({InputEvent::Kind::Up, 1, at});
                if (answered && member->Get<GiggleHop>()->Hopping() &&
                    member->Get<AudioSource>()->IsPlaying())
                    ++*answered;
                break;
            }
        }
        step();
    }
    return timeline;
}

class RhymeTouches : public ::testing::TestWithParam<const char*> {};

TEST_P(RhymeTouches, TappedMembersGiggleAndHopWhileTheLabelsKeepTheirFrames) {
    const RhymeTimeline quiet = RunRhyme(GetParam(), false);
    int answered = 0;
    const RhymeTimeline touched = RunRhyme(GetParam(), true, &answered);
    EXPECT_GE(answered, 10);
    EXPECT_EQ(touched.labels, quiet.labels);
    EXPECT_EQ(touched.nextSceneFrame, quiet.nextSceneFrame);
    EXPECT_GT(quiet.nextSceneFrame, 0);
}

INSTANTIATE_TEST_SUITE_P(Rhymes, RhymeTouches,
                         ::testing::Values("rhyme", "rhymeFunkey", "rhymeEggBreak"));

}  // namespace
}  // namespace ff
