// Calm motion in the engine: tweens reach the same ends in the same time with gentler curves,
// a shake stands still and fades softly while taking the same draws, particles fly slower; and
// a mirrored camera shows the world left for right with touches mirrored alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SceneLimits.h"
#include "TestRuntime.h"
#include "platform/core/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"

namespace ff {
namespace {

using nlohmann::json;

// Every other argument keeps its default, so tweens built here differ only in length and curve.
TweenArgs Eased(float time, const char* ease) {
    TweenArgs args;
    args.time = time;
    args.ease = ease;
    return args;
}

// Drives a tween system by hand on a clock the test sets, with the runtime serving only to create
// the objects that are moved.
class CalmTweenTest : public ::testing::Test {
  protected:
    ObjectRef Make(const std::string& name) { return host.Get().CreateObject(name); }
    test::TestRuntime host;
    // Must stay above tweens, which is constructed from it: members are initialised in the order
    // they are declared.
    Random random{7};
    TweenSystem tweens{random};
};

struct CalmCase {
    const char* what;
    TweenKind kind;
    const char* ease;
    bool gentled;  // whether calm motion changes its curve
};

// Calm or lively, a tween ends where and when it was asked to; calm, an overshooting or
// springing zoom or move rises gently (slower at first), a plain one as ever.
TEST_F(CalmTweenTest, CalmTweensEndAtTheSamePlaceAndTimeOnGentlerCurves) {
    const std::vector<CalmCase> cases = {
        {"a bouncing zoom", TweenKind::Scale, "easeOutBack", true},
        {"a bouncing move", TweenKind::Move, "easeOutBack", true},
        {"a springing move", TweenKind::Move, "spring", true},
        {"a plain zoom", TweenKind::Scale, "easeOutExpo", false},
        {"a plain move", TweenKind::Move, "easeOutQuad", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs one whole tween and returns how far it had got after a tenth of its time, checking
        // its end on the way. Each run makes a new object, so the second starts from the same
        // scale and position as the first.
        auto early = [&](bool calm) {
            tweens.SetCalm(calm);
            // The run before left the clock at 1.0. Back at 0, both runs are sampled at the same
            // point of their curve, since Update is given the time itself and not a step.
            tweens.SetClock(0.0);
            auto object = Make("ball");
            if (c.kind == TweenKind::Scale)
                tweens.ScaleTo(object, {3, 3, 3}, Eased(1, c.ease));
            else
                tweens.MoveTo(object, {3, 0, 0}, Eased(1, c.ease));
            tweens.Update(0.1);
            // A scale starts at 1 and a position at 0, so the 1 is taken off to leave pure
            // progress. With it left in, scales of 1.2 and 1.8 would miss the half asked for
            // below, though their growth, 0.2 against 0.8, is only a quarter.
            const float reached =
                c.kind == TweenKind::Scale ? object->LocalScale().x - 1.0f : object->Position().x;
            tweens.Update(1.0);
            const float end =
                c.kind == TweenKind::Scale ? object->LocalScale().x : object->Position().x;
            EXPECT_FLOAT_EQ(end, 3.0f);
            EXPECT_EQ(tweens.Count(*object), 0);
            return reached;
        };
        // The lively run comes first, as declarators are evaluated in order; each run sets the
        // calm switch itself, so nothing carries over to the next case.
        const float lively = early(false), calm = early(true);
        if (c.gentled)
            EXPECT_LT(calm, lively * 0.5f);
        else
            EXPECT_FLOAT_EQ(calm, lively);
    }
}

TEST_F(CalmTweenTest, ACalmShakeStandsStillFadesSoftlyAndTakesTheSameDraws) {
    auto run = [&](bool calm) {
        // Both runs start at the same point of the random stream, so the seed drawn at the end is
        // equal only if the shake moved the stream on alike.
        random.Seed(5);
        tweens.SetCalm(calm);
        tweens.SetClock(0.0);
        auto egg = Make("egg");
        egg->Add<SpriteRenderer>();
        egg->SetPosition({1, 2, 0});
        tweens.ShakePosition(egg, {0.5f, 0.5f, 0}, Eased(1, "linear"));
        float farthest = 0.0f, faintest = 1.0f;
        // The frames run from 1/60 to 60/60, so the last falls on the shake's full second and the
        // checks after the loop see the object once it has ended.
        for (int frame = 1; frame <= 60; ++frame) {
            tweens.Update(frame / 60.0);
            farthest = std::max(farthest, glm::length(egg->Position() - glm::vec3(1, 2, 0)));
            faintest = std::min(faintest, egg->Get<SpriteRenderer>()->color.a);
        }
        EXPECT_EQ(egg->Position(), glm::vec3(1, 2, 0));
        EXPECT_FLOAT_EQ(egg->Get<SpriteRenderer>()->color.a, 1.0f);
        tweens.Stop(*egg);
        return std::tuple{farthest, faintest, random.NextSeed()};
    };
    const auto [livelyReach, livelyAlpha, livelyNext] = run(false);
    const auto [calmReach, calmAlpha, calmNext] = run(true);
    EXPECT_GT(livelyReach, 0.05f);
    EXPECT_FLOAT_EQ(livelyAlpha, 1.0f);
    // Exact on purpose: the position may not differ from its start in even one of the sampled
    // frames.
    EXPECT_EQ(calmReach, 0.0f);
    EXPECT_GT(calmAlpha, 0.5f);  // a soft fade, never out of sight
    EXPECT_LT(calmAlpha, 0.9f);
    // If a calm shake took fewer draws, everything random after it would turn out differently from
    // a lively run with the same seed.
    EXPECT_EQ(calmNext, livelyNext);
}

// Adds nothing to its base, but gives these tests a suite name of their own.
class CalmSceneTest : public test::SceneLimitsTest {};

// Calm, the same burst flies a third as far and lives as long.
TEST_F(CalmSceneTest, CalmParticlesFlySlowerAndLiveAsLong) {
    auto flight = [this](bool calm) {
        const std::string scene = NextScene();
        // With a rate of 0 the burst is the only source of particles, and a lifetime fixed at one
        // second keeps them alive at the half second when they are looked at.
        test.WriteScene(scene, json::array({{{"name", "Burst"},
                                             {"particles",
                                              {{"pictures", {"dot"}},
                                               {"burst", 9},
                                               {"rate", 0},
                                               {"gravity", 1.0},
                                               {"lifetime", {1, 1}},
                                               {"ownDraws", true}}}}}));
        EXPECT_TRUE(test.Get().LoadSceneNow(scene));
        test.Get().SetCalmMotion(calm);
        test.Run(0.5);
        const auto* system = test.Get().Find("Burst")->Get<ParticleSystem>();
        float far = 0.0f;
        for (const auto& p : system->Particles()) far = std::max(far, glm::length(p.position));
        return std::pair{far, system->Particles().size()};
    };
    // The calm flight has to be the second, because the last two checks read the setting it leaves
    // switched on.
    const auto lively = flight(false), calm = flight(true);
    EXPECT_EQ(calm.second, lively.second);
    // Without this, particles that never moved would pass the next check, as 0 is near 0.
    EXPECT_GT(lively.first, 0.0f);
    // Accepts from 0.2 to 0.4 of the lively distance: for a lively 2.0, a calm 0.4 to 0.8.
    EXPECT_NEAR(calm.first, lively.first * 0.3f, lively.first * 0.1f);
    EXPECT_TRUE(test.Get().CalmMotion());
    EXPECT_TRUE(test.Get().Tweens().Calm());
}

TEST_F(CalmSceneTest, AMirroredCameraShowsLeftForRightAndTouchesFollow) {
    const std::string scene = NextScene();
    test.WriteScene(
        scene,
        json::array(
            {{{"name", "Main Camera"}, {"position", {1, 0, -10}}, {"camera", {{"size", 5}}}}}));
    ASSERT_TRUE(test.Get().LoadSceneNow(scene));
    Camera* camera = test.Get().MainCamera();
    ASSERT_TRUE(camera);
    // Three units left of the camera, which stands at x = 1. Being off the origin, the camera
    // shows whether the mirror line runs through it or through the world's zero: the point must
    // appear where x = 4 would without the mirror.
    const glm::vec3 left{-2, 1, 0};
    const glm::vec2 plain = camera->WorldToScreen(left);
    camera->mirrored = true;
    const glm::vec2 mirrored = camera->WorldToScreen(left);
    const float middle = static_cast<float>(test.Get().ScreenSize().x) / 2.0f;
    EXPECT_LT(plain.x, middle);
    // Both points lie equally far from the middle. On a screen 1280 wide, 424 would become 856,
    // each 216 away from 640.
    EXPECT_FLOAT_EQ(mirrored.x - middle, middle - plain.x);
    EXPECT_FLOAT_EQ(mirrored.y, plain.y);
    // A conversion that ignored the mirror would give x = 4 here instead of -2.
    const glm::vec3 back = camera->ScreenToWorld(mirrored);
    EXPECT_NEAR(back.x, left.x, 1e-4f);
    EXPECT_NEAR(back.y, left.y, 1e-4f);
}

}  // namespace
}  // namespace ff
