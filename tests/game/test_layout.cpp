// The scenes' layout at every screen shape: the hand, its fingertips, eggs and shadows
// stay whole inside the screen with a margin; toys never fly behind the scene buttons;
// on a phone's dense screen the buttons are a finger wide and eggs answer a touch
// beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/core/ScreenDensity.h"
#include "platform/media/OpaqueArea.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Ui.h"
#include "play/Random.h"

namespace ff {
namespace {

// Climbs from the object itself towards its root, so HandFit counts as well as whatever hangs
// below it. A null object skips the loop and gives false.
bool UnderHand(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (object->Name() == "HandFit") return true;
    return false;
}

// The screen rectangle around the item's opaque pixels.
ScreenRect OpaqueOnScreen(const DrawItem& item) {
    // The picture is dereferenced untested, so callers must first pass over items that have none.
    const Picture& picture = *item.picture;
    const PixelRect opaque = OpaqueArea(picture);
    // Maps a picture pixel to the screen: corner 0 is the picture's top left, corner 1 the far end
    // of its top edge and corner 3 the far end of its left edge. Adding the two edge vectors keeps
    // this right for a turned or stretched item. Pixel (width / 2, 0) lands halfway between
    // corners 0 and 1.
    const auto at = [&](int x, int y) {
        const float u = static_cast<float>(x) / static_cast<float>(picture.width);
        const float v = static_cast<float>(y) / static_cast<float>(picture.height);
        return item.corners[0] + u * (item.corners[1] - item.corners[0]) +
               v * (item.corners[3] - item.corners[0]);
    };
    // The extreme starting values make the first point replace both. All four opaque corners are
    // needed because on a turned item any of them can be the outermost. The box is upright, so for
    // a tilted item it may be larger than the visible pixels and the checks err on the strict
    // side.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 p : {at(opaque.left, opaque.top), at(opaque.right, opaque.top),
                        at(opaque.right, opaque.bottom), at(opaque.left, opaque.bottom)}) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct Shape {
    int width, height;
};

// 4:3, 16:10, 16:9, a phone's 19.5:9 and 21:9.
const std::vector<Shape> kShapes = {
    {1024, 768}, {1280, 800}, {1920, 1080}, {2340, 1080}, {2520, 1080}};

TEST(Layout, TheHandAndWhatItHoldsStayWholeInsideEveryScreenShape) {
    for (const char* scene : {"eggBreakGame", "scene3", "scene2", "eggFallGame"})
        for (const Shape& shape : kShapes) {
            SessionOptions options;
            options.scene = scene;
            options.size = std::make_pair(shape.width, shape.height);
            test::TestGame game(options);
            ASSERT_TRUE(game.Start()) << game.startError;
            ASSERT_TRUE(game.RunUntilScene(scene));
            // One margin serves both axes and comes from the height alone: 1080 gives 16.2 pixels,
            // 768 gives about 11.5.
            const float margin = 0.015f * static_cast<float>(shape.height);
            const float right = static_cast<float>(shape.width) - margin;
            // The hand comes in from outside; it is whole once it has arrived.
            game.Run(3.0);
            int worst = 0;
            // Forty steps of a quarter second watch ten seconds of play. Three failures end the
            // watch, but the count is looked at only between steps, so a single step can still
            // report more than three.
            for (int step = 0; step < 40 && worst < 3; ++step) {
                game.Run(0.25);
                for (const DrawItem& item : game.Get().DrawItems()) {
                    if (item.kind != DrawItem::Kind::Picture || !item.picture ||
                        !UnderHand(item.object))
                        continue;
                    const ScreenRect r = OpaqueOnScreen(item);
                    // The wrist runs off the bottom by design; everything else is whole.
                    const bool wrist = item.picture->name == "play/hand";
                    // The wrist is excused at the bottom edge only; the left, right and top
                    // margins still bind it.
                    const bool inside = r.x >= margin && r.x + r.w <= right && r.y >= margin &&
                                        (wrist || r.y + r.h <= shape.height - margin);
                    if (inside) continue;
                    ++worst;
                    ADD_FAILURE() << scene << " at " << shape.width << "x" << shape.height << ", "
                                  << game.Get().Time() << " s: " << item.object->Name() << " at "
                                  << r.x << "," << r.y << " " << r.w << "x" << r.h;
                }
            }
        }
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one spanning
// 0 to 10 and one starting at 10 give 10 < 10, which is false.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The object itself counts as being under its own name, which lets the egg test accept a hit on
// the egg or on one of its children.
bool Under(const SceneObject* object, const std::string& name) {
    for (; object; object = object->Parent())
        if (object->Name() == name) return true;
    return false;
}

// Gathers the buttons as they stand at this moment. Callers that step the game must ask again,
// since buttons can appear or move between steps.
std::vector<ScreenRect> ButtonRects(Runtime& runtime) {
    std::vector<ScreenRect> rects;
    for (const SceneObject* root : runtime.Roots())
        for (const Button* button : root->GetInSubtree<Button>())
            if (button->Object().ActiveInHierarchy())
                rects.push_back(button->Object().Get<UiElement>()->Rect());
    return rects;
}

TEST(Layout, NoToyFliesBehindTheSceneButtons) {
    for (const Shape& shape : {Shape{1024, 768}, Shape{2340, 1080}})
        for (int kind = 0; kind < 4; ++kind) {
            SessionOptions options;
            options.scene = "popPlay";
            options.size = std::make_pair(shape.width, shape.height);
            test::TestGame game(options);
            ASSERT_TRUE(game.Start()) << game.startError;
            ASSERT_TRUE(game.RunUntilScene("popPlay"));
            // Looks PlayArea up afresh on each call, because the loop below reloads the scene and
            // a pointer kept from before would belong to the old one.
            const auto drawn = [&] {
                return static_cast<int>(
                    play::KindFor(game.Get().Find("PlayArea")->Get<play::Random>()->sceneNo));
            };
            // The scene picks its kind by chance, so it is reloaded until the wanted one turns up.
            // Were the four kinds equally likely, 60 misses in a row would happen about three
            // times in a hundred million.
            for (int tries = 0; tries < 60 && drawn() != kind; ++tries) {
                game.Get().LoadScene("popPlay");
                game.Session().Step();
            }
            ASSERT_EQ(drawn(), kind);
            int seen = 0, met = 0;
            // Watches up to 16 seconds of flight, 64 steps of 0.25 s, and stops early once three
            // overlaps have been met.
            for (int step = 0; step < 64 && met < 3; ++step) {
                game.Run(0.25);
                const std::vector<ScreenRect> buttons = ButtonRects(game.Get());
                for (const DrawItem& item : game.Get().DrawItems()) {
                    if (item.kind != DrawItem::Kind::Picture || !item.picture ||
                        !Under(item.object, "PlayArea"))
                        continue;
                    ++seen;
                    const ScreenRect toy = OpaqueOnScreen(item);
                    for (const ScreenRect& b : buttons)
                        if (Overlap(toy, b) && met++ < 3)
                            ADD_FAILURE()
                                << "kind " << kind << " at " << shape.width << "x" << shape.height
                                << ", " << game.Get().Time() << " s: " << item.object->Name()
                                << " behind a button: " << toy.x << "," << toy.y << " " << toy.w
                                << "x" << toy.h << " / " << b.x << "," << b.y << " " << b.w << "x"
                                << b.h;
                }
            }
            // Without this the test would pass for a kind that never drew a picture under
            // PlayArea.
            EXPECT_GT(seen, 0) << "kind " << kind;
        }
}

// A phone: 2340x1080 at about 390 dots per inch, and the same phone held upright.
TEST(Layout, OnAPhoneEveryButtonOnTheScreenIsAFingerWide) {
    for (const Shape& shape : {Shape{2340, 1080}, Shape{1080, 2340}, Shape{1024, 768}})
        for (const char* scene :
             {"menu", "scene2", "scene3", "popPlay", "eggBreakGame", "rhyme", "goodnight"}) {
            SessionOptions options;
            options.scene = scene;
            options.size = std::make_pair(shape.width, shape.height);
            options.dpi = 390.0f;
            test::TestGame game(options);
            ASSERT_TRUE(game.Start()) << game.startError;
            ASSERT_TRUE(game.RunUntilScene(scene));
            // The scene buttons come out a few seconds in.
            game.Run(6.0);
            // Turns the smallest control size from millimetres into pixels; 390 dots per inch is
            // about 15.4 pixels to the millimetre.
            const float finger = kSmallestControlMm * 390.0f / kMillimetresPerInch;
            int buttons = 0;
            for (const SceneObject* root : game.Get().Roots())
                for (const Button* button : root->GetInSubtree<Button>()) {
                    const SceneObject& object = button->Object();
                    const SceneObject* parent = object.Parent();
                    // Controls in a parents' panel keep the panel's own frame.
                    if (!object.ActiveInHierarchy() ||
                        (parent && !parent->Get<UiElement>()->stretch))
                        continue;
                    ++buttons;
                    const ScreenRect r = object.Get<UiElement>()->Rect();
                    // The shorter side is what counts, so a long thin button fails. Half a pixel
                    // is allowed for rounding.
                    EXPECT_GE(std::min(r.w, r.h), finger - 0.5f)
                        << scene << " at " << shape.width << "x" << shape.height << ": "
                        << object.Name();
                    EXPECT_GE(r.x, 0.0f) << scene << ": " << object.Name();
                    EXPECT_GE(r.y, 0.0f) << scene << ": " << object.Name();
                    EXPECT_LE(r.x + r.w, static_cast<float>(game.Get().ScreenSize().x))
                        << scene << ": " << object.Name();
                }
            // A scene that showed no button to measure would otherwise pass unnoticed.
            EXPECT_GT(buttons, 0) << scene;
        }
}

TEST(Layout, OnAPhoneAnEggAnswersAFingerBesideIt) {
    SessionOptions options;
    options.scene = "eggBreakGame";
    options.size = std::make_pair(2340, 1080);
    options.dpi = 390.0f;
    test::TestGame game(options);
    ASSERT_TRUE(game.Start()) << game.startError;
    ASSERT_TRUE(game.RunUntilScene("eggBreakGame"));
    game.Run(8.0);
    const Camera* camera = game.Get().MainCamera();
    ASSERT_TRUE(camera);
    const float perMm = 390.0f / kMillimetresPerInch;
    for (const char* name : {"dad_egg", "mom_egg", "bro_egg", "sis_egg", "baby_egg"}) {
        ObjectRef egg = game.Get().Find(name);
        ASSERT_TRUE(egg) << name;
        const glm::vec2 centre = camera->WorldToScreen(egg->Position());
        // Straight down from the egg, along its finger, is the hand; left of it, sky.
        for (float mm : {5.5f, -5.5f}) {
            // The offset is purely sideways on the screen: 5.5 mm is about 84 pixels, tried on the
            // right and then on the left.
            const glm::vec2 beside = centre + glm::vec2(mm * perMm, 0.0f);
            const ObjectRef found = game.Get().WorldObjectAt(beside);
            // The null test comes first so that an empty hit fails cleanly instead of being
            // followed.
            EXPECT_TRUE(found && (found == egg || Under(found.get(), name)))
                << name << " missed " << mm << " mm beside it, found "
                << (found ? found->Name() : std::string("nothing"));
        }
        // Far beyond a finger's reach it is not the egg that answers.
        const ObjectRef far = game.Get().WorldObjectAt(centre + glm::vec2(0.0f, -40.0f * perMm));
        EXPECT_FALSE(far == egg) << name;
    }
}

}  // namespace
}  // namespace ff
