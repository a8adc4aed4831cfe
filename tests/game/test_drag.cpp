// Drag and snap in the headless runtime, on a small scene of one character, its
// shadow and another member's shadow on a hand: the snap distance and its
// boundary, the spring home and the presses it refuses, the count going down
// once per character, the match animation of each scene, second fingers and
// palms, the mouse, and the variant that tests only on release.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "TestGame.h"
#include "behaviours/Animations.h"
#include "behaviours/BabyAnimation.h"
#include "behaviours/BehaviourTypes.h"
#include "behaviours/FingerWaving.h"
#include "catalogue/GameState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/SpriteRenderer.h"
#include "play/Draggable.h"
#include "play/Draggable3.h"
#include "play/PlayBehaviours.h"

namespace ff {
namespace {

using nlohmann::json;

// One frame at 60 a second. Each input the fixture sends takes one such frame, so the timings in
// the tests can be counted in frames.
constexpr double kFrame = 1.0 / 60.0;
// 640 pixels for a view 10 units high: 64 pixels a unit, so that screen points
// and world points convert exactly and a boundary distance stays exact.
const glm::ivec2 kScreen{1024, 640};
// The three places share one depth, so distances between them are plain distances in the picture
// plane. Home is 3 units from the character's own shadow and the other shadow about 3.6 from it,
// both well beyond any snap distance tested here.
const glm::vec3 kHome{-3.0f, 0.0f, -0.5f};
const glm::vec3 kOwnShadow{0.0f, 0.0f, -0.5f};
const glm::vec3 kOtherShadow{3.0f, 2.0f, -0.5f};
constexpr int kFinger = 1;

json Shadow(const std::string& name, glm::vec3 at) {
    return {{"name", name},
            {"position", {at.x, at.y, at.z}},
            {"sprite", {{"order", 2}}},
            {"audio", json::object()}};
}

// The drag type decides where the picture sits. Draggable3 has it on the child "head" together
// with the jump animation, while the plain character carries its own picture and both match
// animations. The order 3 draws above the shadows' 2.
json Character(const std::string& name, const std::string& dragType) {
    json character = {{"name", name},
                      {"position", {kHome.x, kHome.y, kHome.z}},
                      {"audio", json::object()},
                      {"collider", {{"shape", "circle"}, {"radius", 0.6}}}};
    if (dragType == "Draggable3") {
        character["children"] =
            json::array({{{"name", "head"},
                          {"sprite", {{"order", 3}}},
                          {"behaviours", json::array({{{"type", "babyAnimation"}}})}}});
        character["behaviours"] = json::array({{{"type", "Draggable3"}}});
    } else {
        character["sprite"] = {{"order", 3}};
        character["behaviours"] = json::array(
            {{{"type", "Animations"}}, {{"type", "FingerWaving"}}, {{"type", "Draggable"}}});
    }
    return character;
}

class DragTest : public ::testing::Test {
  protected:
    DragTest() : test(kScreen) {}
    void SetUp() override {
        // The types have to be registered before Load reads a scene that names them. The sparkles
        // template is what a match copies into the scene, found afterwards as "sparkles(Clone)".
        RegisterMotionBehaviours(test.registry);
        RegisterPlayBehaviours(test.registry);
        test.WriteTemplate("sparkles", {{"name", "sparkles"}});
    }

    // Loads the scene with the character named `name` under `dragType`.
    ObjectRef Load(const std::string& sceneName, const std::string& name = "dad",
                   const std::string& dragType = "Draggable") {
        // The match animation is chosen by this state value, not by the file loaded below, which
        // is named drag0, drag1 and so on. That lets one small layout stand in for any play scene.
        test.State().currentScene = sceneName;
        // Five although the scene holds a single character, so one match reads as 4 and a second
        // count of the same character would show as 3. Setting it on each load keeps the passes of
        // a loop independent.
        test.State().objCount = 5;
        json hand = {{"name", "hand"},
                     {"children", json::array({Shadow("dad_shadow", kOwnShadow),
                                               Shadow("mom_shadow", kOtherShadow)})}};
        json camera = {
            {"name", "Main Camera"}, {"position", {0, 0, -10}}, {"camera", {{"size", 5}}}};
        const std::string file = "drag" + std::to_string(sceneCount++);
        test.WriteScene(file, json::array({camera, hand, Character(name, dragType)}));
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(test.Get().LoadSceneNow(file));
        test.Run(kFrame);
        return test.Get().Find(name);
    }
    // Needs the loaded scene's camera, so nothing can be sent before Load. At 64 pixels a unit,
    // home's x of -3 lies 192 pixels left of the screen's middle, at 320.
    glm::vec2 Screen(glm::vec3 world) { return test.Get().MainCamera()->WorldToScreen(world); }
    // The frame run here handles the event before the next one is queued, so a test can check the
    // outcome right after each call.
    void Send(InputEvent::Kind kind, glm::vec3 world, int finger = kFinger) {
        test.Get().QueueInput({kind, finger, Screen(world)});
        test.Run(kFrame);
    }
    void Press(glm::vec3 at, int finger = kFinger) { Send(InputEvent::Kind::Down, at, finger); }
    void Release(glm::vec3 at, int finger = kFinger) { Send(InputEvent::Kind::Up, at, finger); }
    // Moves the held pointer in small steps along straight lines through `points`.
    void Carry(std::vector<glm::vec3> points, int finger = kFinger) {
        // The first point is only where the path starts and is not sent. Each stretch takes ten
        // moves, the last with a mix factor of exactly 1, so the pointer ends on the given point
        // without rounding drift.
        for (std::size_t i = 1; i < points.size(); ++i)
            for (int k = 1; k <= 10; ++k)
                Send(InputEvent::Kind::Move, glm::mix(points[i - 1], points[i], k / 10.0f), finger);
    }
    // From home to `end`, coming down from above so that the distance to the
    // character's own shadow only shrinks on the last stretch.
    void CarryTo(glm::vec3 end, int finger = kFinger) {
        // The crossing runs 4 units above the shadow, too far to snap on the way. Three stretches
        // of ten moves take 30 frames, half a second.
        Carry({kHome, kHome + glm::vec3(0, 4, 0), end + glm::vec3(0, 4, 0), end}, finger);
    }
    int Tweens(const ObjectRef& o) { return test.Get().Tweens().Count(*o); }
    // Compares each coordinate separately, with a tolerance of a ten-thousandth of a unit.
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }
    // The object must carry one of the two drag types: without a Draggable, the Draggable3 is used
    // unchecked.
    static bool Snapped(const ObjectRef& o) {
        if (auto* d = o->Get<Draggable>()) return d->IsSnapped();
        return o->Get<Draggable3>()->IsSnapped();
    }

    test::TestGameRuntime test;
    int sceneCount = 0;
};

struct DropCase {
    float distance;       // from the character's own shadow, where it is let go
    bool snapsWhileHeld;  // Draggable
    bool snapsOnRelease;  // Draggable
    bool variantSnaps;    // Draggable3, which tests only on release
};

// Both sides of two limits are tried: 1.25 for Draggable and 1.0 for Draggable3, each refused at
// the limit itself. The limits convert to whole pixels, 80 and 64, so the boundary cases do not
// hang on rounding. A drop at 1.2 therefore snaps Draggable but not the variant.
TEST_F(DragTest, TheSnapDistanceIsStrictlyBelowItsLimit) {
    const std::vector<DropCase> cases = {
        {0.5f, true, true, true},    {0.99f, true, true, true},    {1.0f, true, true, false},
        {1.2f, true, true, false},   {1.25f, false, false, false}, {1.3f, false, false, false},
        {2.5f, false, false, false},
    };
    for (const DropCase& c : cases) {
        for (const char* type : {"Draggable", "Draggable3"}) {
            SCOPED_TRACE(std::string(type) + " let go " + std::to_string(c.distance) + " away");
            // A scene without a match animation, so the character stays where it snapped.
            ObjectRef character = Load("eggFallGame", "dad", type);
            const glm::vec3 drop = kOwnShadow + glm::vec3(c.distance, 0, 0);
            Press(kHome);
            CarryTo(drop);
            const bool isVariant = std::string(type) == "Draggable3";
            // Checked before the release, which separates a snap made while carrying from one made
            // by letting go.
            EXPECT_EQ(Snapped(character), isVariant ? false : c.snapsWhileHeld);
            Release(drop);
            const bool snaps = isVariant ? c.variantSnaps : c.snapsOnRelease;
            EXPECT_EQ(Snapped(character), snaps);
            EXPECT_EQ(test.State().objCount, snaps ? 4 : 5);
            if (snaps) {
                EXPECT_TRUE(Near(character->Position(), kOwnShadow));
                // A match moves the character under the hand, the parent of its shadow, so it then
                // belongs to the hand. Its collider goes off and the shadow is hidden.
                EXPECT_EQ(character->Parent(), test.Get().Find("hand").get());
                EXPECT_FALSE(character->Get<Collider2D>()->enabled);
                EXPECT_FALSE(test.Get().Find("dad_shadow")->Get<SpriteRenderer>()->visible);
                EXPECT_TRUE(test.Get().Find("sparkles(Clone)"));
                EXPECT_TRUE(test.State().isSnapped);
            }
        }
    }
}

TEST_F(DragTest, ACharacterLetGoTooFarSpringsHomeInHalfASecondAndRefusesPressesMeanwhile) {
    ObjectRef character = Load("scene2");
    auto& drag = *character->Get<Draggable>();
    // Just past Draggable's limit of 1.25, so the release starts the spring home instead of a
    // match.
    const glm::vec3 drop = kOwnShadow + glm::vec3(1.3f, 0, 0);
    Press(kHome);
    CarryTo(drop);
    EXPECT_EQ(character->Get<SpriteRenderer>()->order, Draggable::kHeldOrder);
    Release(drop);
    EXPECT_EQ(character->Get<SpriteRenderer>()->order, Draggable::kRestingOrder);
    EXPECT_GT(Tweens(character), 0);
    const glm::vec3 onTheWay = character->Position();
    Press(onTheWay);  // still springing home: refused
    EXPECT_FALSE(drag.IsHeld());
    Release(onTheWay);
    // The refused press and its release have already used two frames of the half second, hence the
    // subtraction. Had the press been taken, the character would not be home on time.
    test.Run(0.5 - 2 * kFrame);  // half a second after the release
    EXPECT_TRUE(Near(character->Position(), kHome));
    EXPECT_EQ(Tweens(character), 0);
    EXPECT_EQ(test.State().objCount, 5);
    Press(kHome);  // at rest again: it can be picked up
    EXPECT_TRUE(drag.IsHeld());
}

TEST_F(DragTest, TheVariantTakesAPressWhileSpringingHomeAndLogsItsHome) {
    ObjectRef character = Load("scene2", "dad", "Draggable3");
    const glm::vec3 drop = kOwnShadow + glm::vec3(2.0f, 0, 0);
    Press(kHome);
    CarryTo(drop);
    Release(drop);
    // The logged text is kHome with two decimals.
    EXPECT_TRUE(test.Get().GetLog().Contains("(-3.00, 0.00, -0.50)"));
    // Only a fifth of the half-second way home has passed, so the press lands on a moving
    // character. Draggable refuses such a press.
    test.Run(0.1);
    Press(character->Position());
    EXPECT_TRUE(character->Get<Draggable3>()->IsHeld());
}

TEST_F(DragTest, OnlyTheShadowNamedAfterTheCharacterCounts) {
    for (const char* type : {"Draggable", "Draggable3"}) {
        SCOPED_TRACE(type);
        ObjectRef character = Load("scene2", "dad", type);
        Press(kHome);
        // The path ends exactly on the other member's shadow, so distance alone would allow a
        // match there and only the name can rule it out.
        Carry({kHome, kHome + glm::vec3(0, 4, 0), kOtherShadow + glm::vec3(0, 4, 0), kOtherShadow});
        Release(kOtherShadow);
        EXPECT_FALSE(Snapped(character));
        EXPECT_EQ(test.State().objCount, 5);
        EXPECT_TRUE(test.Get().Find("mom_shadow")->Get<SpriteRenderer>()->visible);
        // A little longer than the half-second spring, so the character is at rest when its place
        // is checked.
        test.Run(0.6);
        EXPECT_TRUE(Near(character->Position(), kHome));
    }
}

TEST_F(DragTest, TheCountGoesDownOncePerCharacterHoweverTheSnapIsReached) {
    ObjectRef character = Load("eggFallGame");
    Press(kHome);
    CarryTo(kOwnShadow);  // snaps while held
    EXPECT_EQ(test.State().objCount, 4);
    Release(kOwnShadow);  // the release after the snap changes nothing
    EXPECT_EQ(test.State().objCount, 4);
    for (int tries = 0; tries < 3; ++tries) {  // a snapped character ignores presses
        Press(kOwnShadow);
        Carry({kOwnShadow, kHome});
        Release(kHome);
    }
    EXPECT_EQ(test.State().objCount, 4);
    EXPECT_TRUE(Near(character->Position(), kOwnShadow));
    EXPECT_FALSE(character->Get<Draggable>()->IsHeld());
}

TEST_F(DragTest, TheMatchAnimationDependsOnTheScene) {
    struct Case {
        const char* scene;
        bool jumps;
        bool rocks;
    };
    for (const Case& c : {Case{"scene2", true, false}, Case{"scene3", false, true},
                          Case{"eggFallGame", false, false}}) {
        SCOPED_TRACE(c.scene);
        ObjectRef character = Load(c.scene);
        // Switched off beforehand, so finding it enabled after the drop shows that the match
        // itself turned it on.
        character->Get<FingerWaving>()->enabled = false;
        Press(kHome);
        CarryTo(kOwnShadow);
        Release(kOwnShadow);
        auto* jump = character->Get<Animations>();
        auto* rock = character->Get<FingerWaving>();
        // An animation runs while its halt flag is false. The third scene expects neither
        // animation, though the match still counts.
        EXPECT_EQ(!jump->halt, c.jumps);
        EXPECT_EQ(rock->enabled && !rock->halt && rock->waveFinger, c.rocks);
        EXPECT_EQ(test.State().objCount, 4);
        // Scenes without a jump wait the longer time, enough for the rocking to end by itself. The
        // jump must be halted afterwards in all three, whether it ran or never started.
        test.Run(c.jumps ? 1.5 : 3.5);  // the animation's own stop
        EXPECT_TRUE(jump->halt);
        test.Run(2 * kFrame);
        if (c.rocks) {
            EXPECT_FALSE(rock->waveFinger);
        }
    }
}

// The name also carries two "(Clone)" suffixes, yet the character has to match "dad_shadow", so
// the suffixes must not count when the shadow is looked up.
TEST_F(DragTest, TheVariantStartsTheHeadsJumpOnlyInTheOneByOneScene) {
    for (const char* scene : {"scene3", "scene2"}) {
        SCOPED_TRACE(scene);
        ObjectRef character = Load(scene, "dad(Clone)(Clone)", "Draggable3");
        Press(kHome);
        CarryTo(kOwnShadow);
        Release(kOwnShadow);
        ASSERT_TRUE(character->Get<Draggable3>()->IsSnapped());
        auto* jump = character->FindChild("head")->Get<babyAnimation>();
        const bool inScene3 = std::string(scene) == "scene3";
        EXPECT_EQ(!jump->halt, inScene3);
        test.Run(2.0);
        EXPECT_TRUE(jump->halt);
    }
}

// Finger 1 holds the character throughout. Finger 2 touches it and moves away, and pointer 7 rests
// elsewhere; neither may move the character or end the drag.
TEST_F(DragTest, ASecondFingerOrAPalmDoesNotBreakTheDrag) {
    for (const char* type : {"Draggable", "Draggable3"}) {
        SCOPED_TRACE(type);
        ObjectRef character = Load("scene2", "dad", type);
        Press(kHome, 1);
        Carry({kHome, kHome + glm::vec3(0, 3, 0)}, 1);
        const glm::vec3 held = kHome + glm::vec3(0, 3, 0);
        Press({6, -3, -0.5f}, 7);  // a palm down elsewhere
        Press(held, 2);            // a second finger on the character itself
        Send(InputEvent::Kind::Move, {5, -4, -0.5f}, 2);
        Release({5, -4, -0.5f}, 2);
        EXPECT_TRUE(Near(character->Position(), held));
        Carry({held, kOwnShadow + glm::vec3(0, 3, 0), kOwnShadow}, 1);
        // The palm lifts before finger 1 does. Draggable has already snapped by then, but
        // Draggable3 is still held and matches only on finger 1's own release.
        Release({6, -3, -0.5f}, 7);
        Release(kOwnShadow, 1);
        EXPECT_TRUE(Snapped(character));
        EXPECT_EQ(test.State().objCount, 4);
    }
}

TEST_F(DragTest, TheMouseDrivesTheDragOnADesktopAndATouchOnAPhone) {
    for (DeviceFamily family : {DeviceFamily::Desktop, DeviceFamily::Phone}) {
        test.Get().GetInput().SetFamily(family);
        ObjectRef character = Load("scene2");
        // Pointer 0 is the mouse on a desktop; on a phone a touch with some other number must work
        // just as well.
        const int pointer = family == DeviceFamily::Desktop ? 0 : 4;
        Press(kHome, pointer);
        CarryTo(kOwnShadow, pointer);
        // Checked before the release, since Draggable snaps while it is still held.
        EXPECT_TRUE(Snapped(character));
        Release(kOwnShadow, pointer);
    }
}

TEST_F(DragTest, ASwitchedOffCharacterCannotBePickedUp) {
    ObjectRef character = Load("scene2");
    character->Get<Draggable>()->enabled = false;
    Press(kHome);
    // Goes straight over the character's own shadow, so a drag that started in spite of the switch
    // would end in a match and lower the count.
    Carry({kHome, kOwnShadow});
    Release(kOwnShadow);
    EXPECT_TRUE(Near(character->Position(), kHome));
    EXPECT_EQ(test.State().objCount, 5);
}

}  // namespace
}  // namespace ff
