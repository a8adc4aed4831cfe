// The play scenes' layout at every screen shape: the hand, its fingertips, eggs and
// shadows stay whole inside the screen with a margin while the scene plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/media/OpaqueArea.h"
#include "platform/scene/DrawList.h"

namespace ff {
namespace {

bool UnderHand(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (object->Name() == "HandFit") return true;
    return false;
}

// The screen rectangle around the item's opaque pixels.
ScreenRect OpaqueOnScreen(const DrawItem& item) {
    const Picture& picture = *item.picture;
    const PixelRect opaque = OpaqueArea(picture);
    const auto at = [&](int x, int y) {
        const float u = static_cast<float>(x) / static_cast<float>(picture.width);
        const float v = static_cast<float>(y) / static_cast<float>(picture.height);
        return item.corners[0] + u * (item.corners[1] - item.corners[0]) +
               v * (item.corners[3] - item.corners[0]);
    };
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
            const float margin = 0.015f * static_cast<float>(shape.height);
            const float right = static_cast<float>(shape.width) - margin;
            // The hand comes in from outside; it is whole once it has arrived.
            game.Run(3.0);
            int worst = 0;
            for (int step = 0; step < 40 && worst < 3; ++step) {
                game.Run(0.25);
                for (const DrawItem& item : game.Get().DrawItems()) {
                    if (item.kind != DrawItem::Kind::Picture || !item.picture ||
                        !UnderHand(item.object))
                        continue;
                    const ScreenRect r = OpaqueOnScreen(item);
                    // The wrist runs off the bottom by design; everything else is whole.
                    const bool wrist = item.picture->name == "play/hand";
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

}  // namespace
}  // namespace ff
