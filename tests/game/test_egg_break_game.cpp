// The egg-break play scene of the real game, run headless over the built scene
// file with touches on the fingertip eggs: the shuffled calls and their timing,
// an answer that bursts the egg, reveals the member and zooms the hand onto the
// fingertip on every screen shape, touches that are not answers, the end
// scheduled once 18 s before the next scene, the help of a waiting child (the
// question again, the glowing egg under the pointing hand, the egg answering by
// itself, untouched and under mashing), the odds of that scene, and the burst of
// a ready-made broken egg.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "MatchRun.h"
#include "ScratchDir.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DataTable.h"
#include "catalogue/GameState.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/EggBreakController.h"
#include "play/EggBreakGameController.h"
#include "play/eggBreaking.h"

namespace ff {
namespace {

using test::kFrame;
using test::kMembers;
using test::MatchRun;
using test::Near;

void TapAt(MatchRun& run, glm::vec3 world) {
    run.Send(InputEvent::Kind::Down, world);
    run.Send(InputEvent::Kind::Up, world);
}

constexpr double kHandShows = 4.8;

class EggBreakRun : public MatchRun {
  public:
    explicit EggBreakRun(std::uint64_t seed = 1, SessionOptions extra = {})
        : MatchRun("eggBreakGame", seed, "GameController", extra) {}
    EggBreakRun(std::uint64_t seed, const std::filesystem::path& trace)
        : MatchRun("eggBreakGame", seed, "GameController", WithTrace(trace)) {}
    static SessionOptions WithTrace(const std::filesystem::path& trace) {
        SessionOptions options;
        options.trace = trace;
        return options;
    }
    EggBreakGameController& Scene() { return *controller->Get<EggBreakGameController>(); }
    ObjectRef Tip(int member) { return Scene().fingerTips[static_cast<std::size_t>(member)]; }
    EggBreakController& Egg(int member) { return *Tip(member)->Get<EggBreakController>(); }
    AudioSource& TipSound(int member) { return *Tip(member)->Get<AudioSource>(); }
    Sprite MemberPicture(int member) {
        return Scene().DrawnSet()->GetSprite(kFirstSpriteColumn + 2 * member);
    }
    // Presses on a fingertip where it is now, and lets go.
    void TapTip(int member) {
        const glm::vec3 at = Tip(member)->Position();
        Send(InputEvent::Kind::Down, at);
        Send(InputEvent::Kind::Up, at);
    }
    // Runs until the next member is called and returns when that was.
    double RunUntilCalled(double limit = 7.0) {
        return RunUntil([&] { return Scene().AwaitingAnswer(); }, limit);
    }
    // Answers the member now called; returns when the answer was given.
    double Answer() {
        const int member = Scene().CalledMember();
        TapTip(member);
        EXPECT_TRUE(Egg(member).IsBroken()) << kMembers[member];
        return Elapsed() - kFrame;
    }
};

TEST(EggBreakGameTest, EveryMemberIsCalledOnceInShuffledOrderFromOneSecondBeforeTheHandShows) {
    for (std::uint64_t seed : {1u, 2u, 9u}) {
        SCOPED_TRACE(seed);
        EggBreakRun run(seed);
        EggBreakGameController& c = run.Scene();
        const std::vector<int> order = c.ObjectsOrder();
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));

        double callAt = 1.0;
        for (std::size_t n = 0; n < order.size(); ++n) {
            const int member = order[n];
            SCOPED_TRACE(kMembers[member]);
            EXPECT_NEAR(run.RunUntilCalled(), callAt, 2 * kFrame);
            EXPECT_EQ(c.CalledMember(), member);
            EXPECT_TRUE(run.Sounding("Voice"));
            const ObjectRef figure = c.Figure();
            ASSERT_TRUE(figure);
            EXPECT_EQ(figure->Name(), kMembers[member]);
            EXPECT_EQ(figure->Get<SpriteRenderer>()->sprite, run.MemberPicture(member));
            EXPECT_TRUE(Near(figure->Position(), {0, 0, 0}));
            run.Run(0.2);
            EXPECT_FLOAT_EQ(figure->LocalScale().x, EggBreakGameController::kCalledScale);
            run.Run(3.0);
            EXPECT_TRUE(Near(figure->Position(), {run.State().leftX + 1.71f, 0, 0}));
            EXPECT_FLOAT_EQ(figure->LocalScale().x, 0.85f);
            if (n == 0) {
                EXPECT_FALSE(c.hand->ActiveSelf());
                const double shown = run.RunUntil([&] { return c.hand->ActiveSelf(); }, 2.0);
                EXPECT_NEAR(shown, kHandShows, 2 * kFrame);
            }
            // The next call comes 4 s after the figure has left, 5 s after the answer.
            callAt = run.Answer() + 5.0;
        }
        EXPECT_TRUE(c.ObjectsOrder().empty());
    }
}

// On the wide screen the scene was laid out for and on a tablet's, where the hand is scaled.
TEST(EggBreakGameTest, AnAnswerBurstsTheEggRevealsTheMemberAndZoomsOntoItsFingertipUpright) {
    for (auto size : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        SCOPED_TRACE(size.first);
        SessionOptions options;
        options.size = size;
        EggBreakRun run(3, options);
        EggBreakGameController& c = run.Scene();
        run.RunTo(kHandShows + 0.1);
        ASSERT_TRUE(c.AwaitingAnswer());
        const int member = c.CalledMember();
        SCOPED_TRACE(kMembers[member]);
        const ObjectRef tip = run.Tip(member);
        const ObjectRef pivot = c.RotateHand;
        const glm::vec3 rest = pivot->Position();
        const glm::vec3 tipRest = tip->LocalPosition();
        const ObjectRef figure = c.Figure();

        const double answer = run.Answer();
        EXPECT_FALSE(c.AwaitingAnswer());
        EXPECT_EQ(run.Egg(member).Pieces().size(), 3u);
        EXPECT_TRUE(run.TipSound(member).IsPlaying());  // the crack
        EXPECT_EQ(tip->Get<SpriteRenderer>()->sprite, run.MemberPicture(member));
        run.RunTo(answer + 0.9);
        EXPECT_FLOAT_EQ(tip->LocalScale().x, EggBreakGameController::kRevealScale);
        EXPECT_EQ(run.State().objCount, 5);
        run.RunTo(answer + 1.05);
        EXPECT_FALSE(figure->ActiveSelf());
        EXPECT_EQ(run.State().objCount, 4);

        run.RunTo(answer + 2.1);
        EXPECT_FLOAT_EQ(pivot->LocalScale().x, EggBreakGameController::kZoomScale);
        EXPECT_TRUE(Near(pivot->Position(), c.ZoomPositions()[member]));
        const glm::vec3 eye = run.Get().MainCamera()->Object().Position();
        EXPECT_TRUE(Near(tip->Position(), eye, 0.02f));
        EXPECT_NEAR(tip->RotationDegrees(), 0.0f, 0.5f);

        run.RunTo(answer + 4.7);
        EXPECT_FLOAT_EQ(pivot->LocalScale().x, 1.0f);
        EXPECT_TRUE(Near(pivot->Position(), rest));
        EXPECT_NEAR(pivot->RotationDegrees(), 0.0f, 0.01f);
        EXPECT_TRUE(Near(tip->LocalPosition(), tipRest));
        EXPECT_FALSE(c.eggClicked);
    }
}

// What is touched, and when: none of these is an answer, and each wobbles its
// fingertip with a tap sound.
enum class Stray { WrongFingertip, SecondTapOnTheAnswer, WhileNoOneIsCalled };

TEST(EggBreakGameTest, TouchesThatAreNotTheAnswerWobbleWithATapAndChangeNothing) {
    for (Stray stray :
         {Stray::WrongFingertip, Stray::SecondTapOnTheAnswer, Stray::WhileNoOneIsCalled}) {
        SCOPED_TRACE(static_cast<int>(stray));
        EggBreakRun run(5);
        EggBreakGameController& c = run.Scene();
        run.RunTo(kHandShows + 0.1);
        const int called = c.CalledMember();
        int touched = (called + 2) % 5;
        if (stray == Stray::SecondTapOnTheAnswer) {
            run.Answer();
            run.Run(1.1);  // the member has grown on its fingertip; the figure has left
            touched = called;
        } else if (stray == Stray::WhileNoOneIsCalled) {
            run.Answer();
            run.Run(4.7);  // the zoom is over; the next call is still to come
        }
        const bool awaiting = c.AwaitingAnswer();
        const auto left = c.ObjectsOrder().size();
        const int count = run.State().objCount;
        const bool broken = run.Egg(touched).IsBroken();
        const glm::vec3 place = run.Tip(touched)->LocalPosition();

        run.TapTip(touched);
        EXPECT_GT(run.Get().Tweens().Count(*run.Tip(touched), TweenKind::Shake), 0);
        EXPECT_TRUE(run.TipSound(touched).IsPlaying());
        EXPECT_EQ(run.Egg(touched).IsBroken(), broken);
        EXPECT_EQ(c.AwaitingAnswer(), awaiting);
        EXPECT_EQ(c.CalledMember(), called);
        EXPECT_EQ(c.ObjectsOrder().size(), left);
        run.Run(0.5);
        EXPECT_EQ(run.State().objCount, count);
        EXPECT_TRUE(Near(run.Tip(touched)->LocalPosition(), place));
    }
}

TEST(EggBreakGameTest,
     DoubleTappedAnswersCallEveryMemberAndTheNextSceneComes18SecondsAfterTheLast) {
    EggBreakRun run(11);
    EggBreakGameController& c = run.Scene();
    const std::vector<int> order = c.ObjectsOrder();
    std::vector<int> called;
    double last = 0.0;
    run.RunTo(kHandShows + 0.1);
    for (int n = 0; n < 5; ++n) {
        if (!c.AwaitingAnswer()) run.RunUntilCalled();
        ASSERT_TRUE(c.AwaitingAnswer());
        called.push_back(c.CalledMember());
        last = run.Answer();
        run.TapTip(called.back());
        EXPECT_FALSE(c.EndScheduled());
    }
    EXPECT_EQ(called, order);
    run.RunTo(last + 1.1);
    EXPECT_TRUE(c.EndScheduled());
    EXPECT_EQ(run.State().objCount, 5);  // set back at once, so the end comes once
    const float rest = c.RotateHand->Position().x;
    run.RunTo(last + 4.6);
    EXPECT_TRUE(c.trigger->ActiveSelf());
    EXPECT_LT(c.RotateHand->Position().x, rest);  // sliding out
    run.RunUntil([&] { return !run.StillRunning(); }, 15.0);
    EXPECT_NEAR(run.Elapsed() - last, 18.0, 2 * kFrame);
    run.Step();
    const std::string next = run.Get().ActiveSceneName();
    EXPECT_TRUE(next == "scene2" || next == "scene3") << next;
}

// A child who only watches is never stuck: the called egg wobbles now and then,
// a touch anywhere restarts the wait, and 14 s without one the egg answers by
// itself; the scene then ends as usual.
TEST(EggBreakGameTest, TheCalledEggWobblesAndFourteenSecondsWithoutATouchAnswersItself) {
    EggBreakRun run(3);
    EggBreakGameController& c = run.Scene();
    const double call = run.RunUntilCalled();
    const int member = c.CalledMember();
    run.Run(3.5);
    bool wobbled = false;
    for (int frame = 0; frame < 300 && !wobbled; ++frame) {
        run.Step();
        wobbled = run.Get().Tweens().Count(*run.Tip(member)) > 0;
    }
    EXPECT_TRUE(wobbled);
    run.RunTo(call + 4.0);
    run.Send(InputEvent::Kind::Down, {0.0f, 4.5f, 0.0f});  // the sky, not an egg
    run.Send(InputEvent::Kind::Up, {0.0f, 4.5f, 0.0f});
    const double touched = run.Elapsed();
    run.RunTo(touched + EggBreakGameController::kAnswersItselfAfterStill - 0.1);
    EXPECT_TRUE(c.AwaitingAnswer());
    EXPECT_FALSE(run.Egg(member).IsBroken());
    run.RunTo(touched + EggBreakGameController::kAnswersItselfAfterStill + 0.1);
    EXPECT_TRUE(run.Egg(member).IsBroken());
    run.RunUntil([&] { return !run.StillRunning(); }, 200.0);
    EXPECT_FALSE(run.StillRunning());
    run.Step();
    const std::string next = run.Get().ActiveSceneName();
    EXPECT_TRUE(next == "scene2" || next == "scene3") << next;
}

// How often a clip whose name starts with `prefix` was heard in the trace from
// game time `from` to `until`.
int Heard(const std::filesystem::path& trace, const std::string& prefix, double from,
          double until) {
    int count = 0;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || event.value("ev", "") != "audio") continue;
        const double t = event.value("t", 0.0);
        if (t >= from - 1e-4 && t < until && event.value("clip", "").rfind(prefix, 0) == 0 &&
            event.value("mode", "") != "stop")
            ++count;
    }
    return count;
}

// Untouched, every call is asked twice, the called egg glows under the pointing
// hand from 5 s after the call, answers itself before the third question, and
// the whole scene is over within two minutes.
TEST(EggBreakGameTest, LeftAloneEachQuestionComesTwiceTheHandShowsTheEggFrom5sAndItAllEndsIn2Min) {
    test::ScratchDir dir;
    const auto trace = dir.Path() / "trace.jsonl";
    EggBreakRun run(6, trace);
    EggBreakGameController& c = run.Scene();
    const double sceneStart = run.start;
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        const double call = run.RunUntilCalled(10.0);
        ASSERT_TRUE(c.AwaitingAnswer());
        const int member = c.CalledMember();
        run.RunTo(call + EggBreakGameController::kShowEggAfter - 0.1);
        EXPECT_FALSE(c.ShowingTheEgg());
        EXPECT_FALSE(run.Find("HelpHand"));
        run.RunTo(call + EggBreakGameController::kShowEggAfter + 0.1);
        EXPECT_TRUE(c.ShowingTheEgg());
        const ObjectRef hand = run.Find("HelpHand");
        const ObjectRef glow = run.Find("EggGlow");
        ASSERT_TRUE(hand);
        ASSERT_TRUE(glow);
        EXPECT_TRUE(Near(hand->Position(), run.Tip(member)->Position(), 0.2f));
        EXPECT_TRUE(Near(glow->Position(), run.Tip(member)->Position(), 0.2f));
        EXPECT_LT(glow->Get<SpriteRenderer>()->order,
                  run.Tip(member)->Get<SpriteRenderer>()->order);
        const double answered = run.RunUntil([&] { return run.Egg(member).IsBroken(); }, 30.0);
        EXPECT_NEAR(answered - call, EggBreakGameController::kAnswersItselfAfterStill, 2 * kFrame);
        EXPECT_FALSE(run.Find("HelpHand"));
        run.Step();
        const std::string question = "voice/where_";
        EXPECT_EQ(Heard(trace, question, sceneStart + call, sceneStart + answered), 2);
    }
    run.RunUntil([&] { return !run.StillRunning(); }, 120.0);
    EXPECT_FALSE(run.StillRunning());
    EXPECT_LT(run.Elapsed(), 120.0);
}

// Touching everything but the called egg (the other eggs, the sky, the figure)
// never keeps a member waiting more than 20 s.
TEST(EggBreakGameTest, MashingEverythingButTheCalledEggGetsItAnsweredTwentySecondsAfterItsCall) {
    EggBreakRun run(7);
    EggBreakGameController& c = run.Scene();
    int calls = 0;
    double call = -1.0;
    int member = -1;
    while (run.StillRunning() && run.Elapsed() < 200.0) {
        if (c.AwaitingAnswer() && c.CalledMember() != member) {
            member = c.CalledMember();
            call = run.Elapsed();
            ++calls;
        }
        if (c.AwaitingAnswer()) {
            run.TapTip((member + 1 + calls % 4) % 5);  // never the called one
            TapAt(run, {-4.0f, 3.0f, 0.0f});
            if (c.Figure()) TapAt(run, c.Figure()->Position());
            EXPECT_LT(run.Elapsed() - call, EggBreakGameController::kAnswersItselfAfter + 0.1)
                << kMembers[member];
            run.Run(0.25);
            if (!c.AwaitingAnswer()) {
                EXPECT_NEAR(run.Elapsed() - call, EggBreakGameController::kAnswersItselfAfter, 0.5)
                    << kMembers[member];
            }
        } else {
            run.Run(0.25);
        }
    }
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(run.StillRunning());
    EXPECT_LT(run.Elapsed(), 180.0);
}

TEST(EggBreakGameTest, TheNextSceneIsScene2FiveTimesInNineAndScene3FourTimesInNine) {
    std::map<std::string, int> byDraw;
    for (int draw = 1; draw <= 9; ++draw) ++byDraw[EggBreakGameController::NextSceneFor(draw)];
    EXPECT_EQ(byDraw, (std::map<std::string, int>{{"scene2", 5}, {"scene3", 4}}));

    EggBreakRun run(13);
    std::map<std::string, int> loads;
    constexpr int kLoads = 450;
    for (int i = 0; i < kLoads; ++i) {
        run.Reload();
        run.Scene().LoadNextScene();
        run.Step();
        ++loads[run.Get().ActiveSceneName()];
    }
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NEAR(loads["scene2"] / double(kLoads), 5.0 / 9, 0.07);
    EXPECT_NEAR(loads["scene3"] / double(kLoads), 4.0 / 9, 0.07);
}

// A ready-made broken egg: three shell pieces of mass 1 under it.
nlohmann::json BrokenEgg(bool lastPieceHasBody) {
    // Apart from each other, so they do not push each other away.
    auto piece = [](const std::string& name, float x, bool body) {
        nlohmann::json o = {{"name", name},
                            {"position", {x, 0, 0}},
                            {"collider", {{"shape", "circle"}, {"radius", 0.3}}}};
        if (body) o["body"] = {{"type", "dynamic"}, {"mass", 1}};
        return o;
    };
    return nlohmann::json::array(
        {{{"name", "BrokenEgg"},
          {"sprite", nlohmann::json::object()},
          {"behaviours",
           {{{"type", "eggBreaking"},
             {"fields", {{"e1", "Top"}, {"e2", "Left"}, {"e3", "Right"}}}}}},
          {"children",
           {piece("Top", 0, true), piece("Left", -2, true),
            piece("Right", 2, lastPieceHasBody)}}}});
}

TEST(EggBreakGameTest, AReadyMadeBrokenEggThrowsItsPiecesUpLeftAndDownRightAndVanishes) {
    test::TestGameRuntime test;
    test.registry.Add<eggBreaking>();
    test.WriteScene("burst", BrokenEgg(true));
    ASSERT_TRUE(test.Get().LoadSceneNow("burst"));
    test.Run(3 * kFrame);  // the force acts through one physics step
    auto body = [&](const std::string& name) {
        return test.Get().Find("BrokenEgg/" + name)->Get<Rigidbody2D>();
    };
    EXPECT_FALSE(test.Get().Find("BrokenEgg")->Get<SpriteRenderer>()->visible);
    for (const char* name : {"Top", "Left", "Right"})
        EXPECT_FLOAT_EQ(body(name)->gravityScale, eggBreaking::kPieceGravity) << name;
    const glm::vec2 top = body("Top")->Velocity();
    const glm::vec2 left = body("Left")->Velocity();
    const glm::vec2 right = body("Right")->Velocity();
    EXPECT_NEAR(top.x, 0.0f, 1e-3f);
    EXPECT_GT(top.y, 1.5f);
    EXPECT_LT(left.x, -1.5f);
    EXPECT_GT(left.y, 0.5f);
    EXPECT_GT(right.x, 3.0f);
    EXPECT_LT(right.y, -3.0f);
}

TEST(EggBreakGameTest, ABrokenEggPieceWithoutABodyIsReportedAndTheOthersStillFly) {
    test::TestGameRuntime test;
    test.registry.Add<eggBreaking>();
    test.WriteScene("burst", BrokenEgg(false));
    ASSERT_TRUE(test.Get().LoadSceneNow("burst"));
    test.Run(kFrame);
    EXPECT_GT(test.Get().Find("BrokenEgg/Top")->Get<Rigidbody2D>()->Velocity().y, 1.5f);
    const auto& lines = test.Get().GetLog().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("piece e3 has no rigid body") != std::string::npos;
    }));
}

}  // namespace
}  // namespace ff
