// Handles to other objects' components: a handle reads as empty once its object is
// destroyed and its parts freed, and a behaviour whose target object goes first
// carries on without it. Each case destroys the target first, then runs frames and
// touches that would follow a plain pointer into freed memory (the sanitizer build
// reports it).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "PngWrite.h"
#include "TestGame.h"
#include "behaviours/BehaviourTypes.h"
#include "catalogue/GameState.h"
#include "menu/CameraResize.h"
#include "menu/MenuBehaviours.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ComponentRef.h"
#include "platform/scene/SpriteRenderer.h"
#include "play/Draggable.h"
#include "play/Draggable3.h"
#include "play/EggBreakGameController.h"
#include "play/MatchHelp.h"
#include "play/MatchingSceneController.h"
#include "play/PlayBehaviours.h"
#include "play/ShadowDrag.h"

namespace ff {
namespace {

using nlohmann::json;
using test::kFrame;
using test::MatchRun;

const glm::ivec2 kScreen{1024, 640};
const glm::vec3 kHome{-3.0f, 0.0f, -0.5f};
const glm::vec3 kShadow{0.0f, 0.0f, -0.5f};

json Camera(const std::string& name) {
    return {{"name", name}, {"position", {0, 0, -10}}, {"camera", {{"size", 5}}}};
}

// One character at home and its shadow; the character is carried by Draggable
// (its own picture) or Draggable3 (the picture of its child "head").
json DragScene(const std::string& dragType) {
    json character = {{"name", "dad"},
                      {"position", {kHome.x, kHome.y, kHome.z}},
                      {"audio", json::object()},
                      {"collider", {{"shape", "circle"}, {"radius", 0.6}}},
                      {"behaviours", json::array({{{"type", dragType}}})}};
    if (dragType == "Draggable3")
        character["children"] = json::array({{{"name", "head"}, {"sprite", {{"order", 3}}}}});
    else
        character["sprite"] = {{"order", 3}};
    json shadow = {{"name", "dad_shadow"},
                   {"position", {kShadow.x, kShadow.y, kShadow.z}},
                   {"sprite", {{"order", 2}}},
                   {"audio", json::object()}};
    return json::array({Camera("Main Camera"), shadow, character});
}

class WrittenSceneTest : public ::testing::Test {
  protected:
    WrittenSceneTest() : test(kScreen) {}
    void SetUp() override {
        RegisterMotionBehaviours(test.registry);
        RegisterPlayBehaviours(test.registry);
        RegisterMenuBehaviours(test.registry);
        test.WriteTemplate("sparkles", {{"name", "sparkles"}});
    }
    void Load(const json& objects) {
        test.WriteScene("refs", objects);
        ASSERT_TRUE(test.Get().LoadSceneNow("refs"));
        test.Run(kFrame);
    }
    // Destroys the named object and runs on until its parts have been freed.
    void DestroyAndFree(const std::string& name) {
        ObjectRef object = test.Get().Find(name);
        ASSERT_TRUE(object) << name;
        test.Get().Destroy(object);
        test.Run(2 * kFrame);
        ASSERT_FALSE(object);
    }
    void Send(InputEvent::Kind kind, glm::vec3 world) {
        test.Get().QueueInput({kind, 1, test.Get().MainCamera()->WorldToScreen(world)});
        test.Run(kFrame);
    }
    // Presses at home, carries the finger to `to` from above and lets go there.
    void DragTo(glm::vec3 to) {
        Send(InputEvent::Kind::Down, kHome);
        const std::vector<glm::vec3> path = {kHome, kHome + glm::vec3(0, 4, 0),
                                             to + glm::vec3(0, 4, 0), to};
        for (std::size_t i = 1; i < path.size(); ++i)
            for (int k = 1; k <= 10; ++k)
                Send(InputEvent::Kind::Move, glm::mix(path[i - 1], path[i], k / 10.0f));
        Send(InputEvent::Kind::Up, to);
    }

    test::TestGameRuntime test;
};

TEST_F(WrittenSceneTest, AHandleIsEmptyFromTheDestroyOnAndAfterThePartsAreFreed) {
    Load(DragScene("Draggable"));
    ObjectRef shadow = test.Get().Find("dad_shadow");
    const ComponentRef<AudioSource> sound = shadow->Get<AudioSource>();
    const ComponentRef<SpriteRenderer> none;
    EXPECT_EQ(sound.Get(), shadow->Get<AudioSource>());
    EXPECT_FALSE(none);
    test.Get().Destroy(shadow);
    test.Run(kFrame);
    EXPECT_FALSE(shadow);
    EXPECT_EQ(sound.Get(), nullptr);
    test.Run(kFrame);
    EXPECT_EQ(sound.Get(), nullptr);
    EXPECT_FALSE(sound);
}

TEST_F(WrittenSceneTest, ACharacterWhoseShadowWentFirstIsCarriedAndSpringsHomeWithoutAMatch) {
    for (const char* dragType : {"Draggable", "Draggable3"}) {
        SCOPED_TRACE(dragType);
        test.State().objCount = 1;
        Load(DragScene(dragType));
        DestroyAndFree("dad_shadow");
        ObjectRef dad = test.Get().Find("dad");
        auto& drag = dynamic_cast<ShadowDrag&>(*dad->Behaviours().front());
        EXPECT_FALSE(drag.CanBePickedUp());
        drag.GlideOntoShadow();
        EXPECT_FALSE(drag.IsGliding());
        DragTo(kShadow);
        EXPECT_FALSE(drag.IsSnapped());
        EXPECT_EQ(test.State().objCount, 1);
        test.Run(0.6);
        EXPECT_LT(glm::distance(dad->Position(), kHome), 1e-3f);
    }
}

TEST_F(WrittenSceneTest, ACarriedCharacterWhoseHeadWentFirstIsStillCarriedAndMatched) {
    test.State().objCount = 1;
    Load(DragScene("Draggable3"));
    DestroyAndFree("dad/head");
    ObjectRef dad = test.Get().Find("dad");
    // The picture's draw order is set on a press, on a release and on the match.
    DragTo(kShadow + glm::vec3(3, 0, 0));
    test.Run(0.6);
    DragTo(kShadow);
    EXPECT_TRUE(dad->Get<Draggable3>()->IsSnapped());
    EXPECT_EQ(test.State().objCount, 0);
}

TEST_F(WrittenSceneTest, AFitWhoseCameraWentFirstLeavesTheBackgroundAsItIs) {
    json fitter = {
        {"name", "Fitter"},
        {"behaviours",
         json::array({{{"type", "CameraResize"}, {"fields", {{"background", "Background"}}}}})}};
    ASSERT_TRUE(test::WritePng(test.AssetDir() / "pictures" / "sky.png", 8, 8, 90, 160, 255, 255));
    json background = {{"name", "Background"}, {"sprite", {{"picture", "sky"}}}};
    Load(json::array({Camera("View"), background, fitter}));
    DestroyAndFree("View");
    ObjectRef back = test.Get().Find("Background");
    ASSERT_TRUE(back->Get<SpriteRenderer>()->sprite);
    const glm::vec3 scale = back->LocalScale();
    EXPECT_TRUE(test.Get().Find("Fitter")->Get<CameraResize>()->Call("Resize"));
    EXPECT_EQ(back->LocalScale(), scale);
}

// The real scenes: what goes first, and how the scene is driven on after it.
struct SceneCase {
    const char* name;
    const char* scene;
    const char* controller;
    std::function<void(MatchRun&)> play;
};

void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

void DestroyAndFree(MatchRun& run, const ObjectRef& object) {
    ASSERT_TRUE(object);
    run.Get().Destroy(object);
    run.Run(2 * kFrame);
    ASSERT_FALSE(object);
}

std::vector<ShadowDrag*> Members(Runtime& runtime) {
    std::vector<ShadowDrag*> found;
    for (const auto& root : runtime.Roots())
        for (auto* drag : root->GetInSubtree<ShadowDrag>()) found.push_back(drag);
    return found;
}

// Every member glides onto its shadow as soon as it can be picked up; once the
// end of the scene is scheduled `meanwhile` runs, and then the end plays out (the
// appreciation, the music climbing back).
void GlideEveryMember(
    MatchRun& run, const std::function<void()>& meanwhile = [] {}) {
    auto* scene = run.controller->Get<MatchingSceneController>();
    ASSERT_TRUE(scene);
    run.RunUntil(
        [&] {
            for (auto* member : Members(run.Get()))
                if (member->CanBePickedUp()) member->GlideOntoShadow();
            return !run.StillRunning() || scene->EndScheduled();
        },
        120.0);
    ASSERT_TRUE(run.StillRunning()) << run.Elapsed();
    ASSERT_EQ(run.State().objCount, 0);
    ASSERT_TRUE(scene->EndScheduled());
    meanwhile();
    run.Run(12.0);
}

const SceneCase kSceneCases[] = {
    {"AppreciationPlayerGoesFirst", "scene2", "GameController",
     [](MatchRun& run) {
         DestroyAndFree(run, run.Find("AudioObject"));
         GlideEveryMember(run);
     }},
    {"MusicOnTheCameraGoesFirst", "scene2", "GameController",
     [](MatchRun& run) {
         // Gone between the last match and the appreciation over lowered music.
         GlideEveryMember(run, [&] { DestroyAndFree(run, run.Find("Main Camera")); });
     }},
    {"MemberGoesWhileTheHandReachesForIt", "scene2", "GameController",
     [](MatchRun& run) {
         MatchHelp& help = *run.Find("MatchHelp")->Get<MatchHelp>();
         run.RunUntil([&] { return help.Placing(); }, MatchHelp::kPlaceAfterStill + 20.0);
         ASSERT_TRUE(help.Placing());
         // The hand is on its way to the first member that waits, and reaches it 0.6 s on.
         ShadowDrag* reached = nullptr;
         for (auto* member : Members(run.Get()))
             if (!reached && member->CanBePickedUp()) reached = member;
         ASSERT_TRUE(reached && help.pointer);
         EXPECT_LT(glm::distance(glm::vec2(reached->Object().Position()),
                                 glm::vec2(help.pointer->Position())),
                   1e-3f);
         const int count = run.State().objCount;
         DestroyAndFree(run, reached->Object().Ref());
         run.Run(2.0);
         EXPECT_EQ(run.State().objCount, count);
     }},
    {"VoiceAndMusicGoFirst", "eggBreakGame", "GameController",
     [](MatchRun& run) {
         auto& scene = *run.controller->Get<EggBreakGameController>();
         DestroyAndFree(run, scene.audioSource);
         DestroyAndFree(run, run.Find("BackgroundMusic"));
         // Called with the voice gone, and answered by a tap on the called egg.
         run.RunUntil([&] { return scene.AwaitingAnswer(); }, 7.0);
         ASSERT_TRUE(scene.AwaitingAnswer());
         run.Run(4.0);  // the hand shows, and the figure is in its place
         const glm::vec3 tip =
             scene.fingerTips[static_cast<std::size_t>(scene.CalledMember())]->Position();
         run.Send(InputEvent::Kind::Down, tip);
         run.Send(InputEvent::Kind::Up, tip);
         EXPECT_FALSE(scene.AwaitingAnswer());
         run.Run(6.0);
     }},
    {"RhymeMusicOnTheCameraGoesFirst", "rhyme", "RhymeController",
     [](MatchRun& run) {
         run.Run(1.0);
         auto* music = run.Find("Main Camera")->Get<AudioSource>();
         ASSERT_TRUE(music && music->clip);
         const double song = music->clip->Length();
         DestroyAndFree(run, run.Find("Main Camera"));
         run.Run(song);
     }},
};

class SceneTargetGoneTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneTargetGoneTest, TheSceneCarriesOnWithoutIt) {
    MatchRun run(GetParam().scene, 1, GetParam().controller);
    ASSERT_TRUE(run.controller);
    GetParam().play(run);
    EXPECT_FALSE(run.Get().GetLog().Contains("Error in"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneTargetGoneTest, ::testing::ValuesIn(kSceneCases),
                         [](const ::testing::TestParamInfo<SceneCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ff
