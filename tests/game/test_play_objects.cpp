// The pop play's moving objects on their own: the knock that bursts an egg into
// crumbs, the steady fall, climb and float of the templates, and the splash found
// by a falling picture's number.
#include <gtest/gtest.h>

#include "ToyRun.h"
#include "platform/media/Picture.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"
#include "play/Fall.h"
#include "play/OnCollision.h"
#include "play/Random.h"

namespace ff {
namespace {

int CountNamed(Runtime& runtime, const std::string& name) {
    int count = 0;
    for (auto& root : runtime.Roots())
        if (root->Name() == name) ++count;
    return count;
}

TEST(PlayObjectsTest, OnlyAHardKnockOnAnEggBurstsIntoCrumbs) {
    struct Case {
        const char* name;
        glm::vec2 relativeVelocity;
        bool burst;
    };
    const std::vector<Case> cases = {
        {"Egg(Clone)", {3.0f, 0.0f}, false}, {"Egg(Clone)", {0.0f, -3.0f}, false},
        {"Egg(Clone)", {2.2f, -2.2f}, true}, {"Egg(Clone)", {0.0f, -12.0f}, true},
        {"Egg", {0.0f, 4.0f}, true},         {"sets_bear_dad", {0.0f, -12.0f}, false},
        {"anEgg", {0.0f, -12.0f}, false}};
    test::ToyRun run("popPlay");
    ASSERT_TRUE(run.ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectRef egg = run.Get().CreateObject(c.name);
        egg->SetPosition({1.0f, 2.0f, 0.0f});
        auto& knock = egg->Add<OnCollision>();
        Collision collision;
        collision.relativeVelocity = c.relativeVelocity;
        const int before = CountNamed(run.Get(), "EggParticles(Clone)");
        knock.OnCollisionEnter(collision);
        EXPECT_EQ(CountNamed(run.Get(), "EggParticles(Clone)") - before, c.burst ? 1 : 0);
        run.Get().Destroy(egg);
        run.Step();
    }
}

TEST(PlayObjectsTest, FallingEggsBurstWhenTheyLandWithoutATap) {
    test::ToyRun run("popPlay");
    ASSERT_TRUE(run.ok);
    for (int i = 0; i < 60 && play::KindFor(run.Find("PlayArea")->Get<play::Random>()->sceneNo) !=
                                  play::PopKind::Eggs;
         ++i)
        run.Reload();
    int bursts = 0;
    run.RunUntil(
        [&] {
            bursts = std::max(bursts, CountNamed(run.Get(), "EggParticles(Clone)"));
            return bursts > 0;
        },
        4.0);
    EXPECT_GT(bursts, 0);
}

TEST(PlayObjectsTest, TheTemplatesFallClimbAndFloatAtTheirPaces) {
    struct Case {
        const char* templateName;
        glm::vec2 velocity;
        float gravityScale;
    };
    const std::vector<Case> cases = {{"Fall", {0.0f, -3.0f}, 0.0f},
                                     {"Rocket", {0.0f, 3.0f}, 0.0f},
                                     {"Balloon", {0.0f, 3.0f}, -0.025f}};
    test::ToyRun run("popPlay");
    ASSERT_TRUE(run.ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        ObjectRef copy = run.Get().Instantiate(c.templateName);
        ASSERT_TRUE(copy);
        copy->SetPosition({0.0f, 0.0f, -1.0f});
        run.Step();
        auto* body = copy->Get<Rigidbody2D>();
        ASSERT_TRUE(body);
        EXPECT_NEAR(body->Velocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(body->Velocity().y, c.velocity.y, 0.02f);
        EXPECT_FLOAT_EQ(body->gravityScale, c.gravityScale);
        run.Get().Destroy(copy);
    }
}

TEST(PlayObjectsTest, ARocketsFlameIsOffUntilItIsTapped) {
    test::ToyRun run("popPlay");
    ASSERT_TRUE(run.ok);
    ObjectRef rocket = run.Get().Instantiate("Rocket");
    ASSERT_TRUE(rocket);
    run.Step();
    EXPECT_FALSE(rocket->FindChild("Flame")->Get<FrameAnimation>()->enabled);
}

TEST(PlayObjectsTest, AFallingPictureIsKnownByItsNumber) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"toys/fruit/2", 2}, {"4", 4},  {"toys/fruit/12", 12}, {"toys/fruit/apple", 0},
        {"toys/fruit/", 0},  {"2b", 0}, {"toys/fruit/0", 0},   {"toys/fruit/-1", 0}};
    for (const auto& [name, number] : cases) {
        Picture picture;
        picture.name = name;
        EXPECT_EQ(PictureNumber(picture), number) << name;
    }
}

TEST(PlayObjectsTest, SplashingAPictureWithoutASplashLogsAndStillFades) {
    test::ToyRun run("popPlay");
    ASSERT_TRUE(run.ok);
    ObjectRef fruit = run.Get().Instantiate("Fall");
    ASSERT_TRUE(fruit);
    run.Step();
    auto* sprite = fruit->Get<SpriteRenderer>();
    auto odd = std::make_shared<Picture>(*sprite->sprite);
    odd->name = "toys/fruit/banana";
    sprite->sprite = odd;
    fruit->Get<Fall>()->SplashMe();
    EXPECT_EQ(sprite->sprite, odd);
    EXPECT_FALSE(fruit->Get<Collider2D>()->enabled);
    EXPECT_TRUE(run.Get().GetLog().Contains(
        "Fall: no splash picture for \"toys/fruit/banana\"; the picture itself fades"));
    run.Run(4.5);
    EXPECT_LE(sprite->color.a, 1e-6f);
}

}  // namespace
}  // namespace ff
