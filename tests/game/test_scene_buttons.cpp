// Where the scene buttons sit: along the top edge of every play and toy scene at
// every screen shape, clear of the bottom corners where a toddler's wrist rests,
// and over nothing the child plays with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Touchable(const SceneObject& object) {
    for (auto* collider : object.GetAll<Collider2D>())
        if (collider->enabled && collider->touchable) return true;
    return false;
}

TEST(SceneButtons, SitAlongTheTopOverNothingToPlayWith) {
    const std::vector<std::string> scenes = {"scene2",       "scene3",  "eggFallGame",
                                             "eggBreakGame", "popPlay", "peekaboo"};
    const std::vector<std::pair<int, int>> screens = {{1024, 768}, {1920, 1080}, {2340, 1080}};
    for (const auto& scene : scenes) {
        for (const auto& [w, h] : screens) {
            SCOPED_TRACE(scene + " " + std::to_string(w) + "x" + std::to_string(h));
            SessionOptions options;
            options.scene = scene;
            options.size = std::make_pair(w, h);
            test::TestGame game(options);
            ASSERT_TRUE(game.Start()) << game.startError;
            ASSERT_TRUE(game.RunUntilScene(scene));
            // The buttons come 3 s in; by 8 s the members, eggs and hand are in place.
            game.Run(8.0);
            std::vector<ScreenRect> buttons;
            for (const char* name : {"HomeButton", "NextButton", "RhymesButton"}) {
                auto button = game.Get().Find(name);
                ASSERT_TRUE(button) << name;
                const ScreenRect r = button->Get<UiElement>()->Rect();
                EXPECT_GE(r.y, 0);
                EXPECT_LT(r.y + r.h, 0.2f * h) << name;  // the top band
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.x + r.w, w);
                buttons.push_back(r);
            }
            for (const DrawItem& item : game.Get().DrawItems()) {
                if (item.kind != DrawItem::Kind::Picture || !item.object) continue;
                // Copies spawned to fly or fall through the whole view pass under
                // everything on their way; what rests in place must stay clear.
                if (!Touchable(*item.object) ||
                    item.object->Path().find("(Clone)") != std::string::npos)
                    continue;
                for (const ScreenRect& r : buttons)
                    EXPECT_FALSE(Overlap(item.bounds, r)) << item.object->Path();
            }
        }
    }
}

}  // namespace
}  // namespace ff
