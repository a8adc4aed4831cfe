// The children's help and touch answers in the matching scenes and the rhymes, run
// headless over the real scene files: a scene left alone ends by itself, taps
// alone finish every matching scene, the pointing hand comes after 5 s, the
// parents' switch turns the tap off, members answer within a fingertip of their
// centre, empty touches sparkle, the celebration's bubbles pop, scene3 asks again,
// and touches on rhyme members answer without moving the rhyme's timetable.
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
#include "play/GiggleHop.h"
#include "play/MatchHelp.h"
#include "play/ShadowDrag.h"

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
    // Nothing is placed before a whole minute without a touch is over.
    run.RunTo(MatchHelp::kPlaceAfterStill - 0.5);
    EXPECT_EQ(run.State().objCount, 5);
    run.RunTo(200.0);
    EXPECT_FALSE(run.StillRunning()) << "still in " << run.Get().ActiveSceneName();
    const std::string next = run.Get().ActiveSceneName();
    EXPECT_TRUE(next == "scene2" || next == "scene3" || next == "eggFallGame") << next;
}

// Touching all the time without ever making a match (a palm on the sky, taps
// everywhere but on a member) gets the rest placed after two minutes all the same.
TEST_P(MatchingHelp, TouchesThatNeverMatchStillEndTheSceneAfterTwoMinutes) {
    MatchRun run(GetParam().scene, 4, GetParam().controller);
    while (run.StillRunning() && run.Elapsed() < 300.0) {
        TapAt(run, {-2.5f, 2.0f, 0.0f});  // open sky left of the hand
        run.Run(1.0);
        if (run.Elapsed() < MatchHelp::kPlaceAfterNoMatch - 1.0) {
            ASSERT_EQ(run.State().objCount, 5) << run.Elapsed();
        }
    }
    EXPECT_FALSE(run.StillRunning()) << "still in " << run.Get().ActiveSceneName();
    EXPECT_GT(run.Elapsed(), MatchHelp::kPlaceAfterNoMatch);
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
