// The play scenes' layout at every screen shape: the hand, its fingertips, eggs and
// shadows stay whole inside the screen with a margin while the scene plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/scene/DrawList.h"

namespace ff {
namespace {

bool UnderHand(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (object->Name() == "HandFit") return true;
    return false;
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
            int worst = 0;
            for (int step = 0; step < 48 && worst < 3; ++step) {
                game.Run(0.25);
                for (const DrawItem& item : game.Get().DrawItems()) {
                    if (item.kind != DrawItem::Kind::Picture || !UnderHand(item.object)) continue;
                    const ScreenRect& r = item.bounds;
                    // The wrist runs off the bottom by design; everything else is whole.
                    const bool wrist = item.object->Name() == "handPicture";
                    const bool inside = r.x >= margin && r.x + r.w <= right && r.y >= margin &&
                                        (wrist || r.y + r.h <= shape.height - margin);
                    if (inside) continue;
                    ++worst;
                    ADD_FAILURE() << scene << " at " << shape.width << "x" << shape.height
                                  << ", " << game.Get().Time() << " s: " << item.object->Name()
                                  << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
                }
            }
        }
}

}  // namespace
}  // namespace ff
