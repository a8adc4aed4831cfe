/*
 * Moves the open scene buttons to the other side and mirrors the main camera for a left-handed
 * child. FollowHand sets the camera afresh from the hand and the scene's name on each call. A
 * button row is flipped only when its buttonsMirrored flag differs from the hand, because a second
 * flip would undo the first.
 */
#include "menu/HandLayout.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "menu/MenuButtons.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ObjectWorld.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

// The scenes with a queue of members (the matching scenes, the egg fall) or the menu's
// family along its foot.
constexpr std::array<std::string_view, 4> kMirroredScenes{"menu", "scene2", "scene3",
                                                          "eggFallGame"};

bool IsOpenButton(const SceneObject& object) {
    const auto* button = object.Get<Button>();
    return button && button->holdSeconds <= 0.0f && !button->gate;
}

}  // namespace

bool MirrorsWorldForHand(const std::string& scene) {
    return std::find(kMirroredScenes.begin(), kMirroredScenes.end(), scene) !=
           kMirroredScenes.end();
}

void MirrorOpenButtons(SceneObject& row) {
    for (SceneObject* child : row.Children()) {
        auto* place = child->Get<UiElement>();
        if (!place || !IsOpenButton(*child)) continue;
        // Anchor, pivot and offset turn together, so the distance to the edge stays the same:
        // anchor 1, pivot 1 and x -20 become 0, 0 and +20.
        place->anchor.x = 1.0f - place->anchor.x;
        place->pivot.x = 1.0f - place->pivot.x;
        place->position.x = -place->position.x;
    }
}

void FollowHand(ObjectWorld& world, const std::string& scene, bool leftHanded) {
    if (Camera* camera = world.MainCamera())
        camera->mirrored = leftHanded && MirrorsWorldForHand(scene);
    for (SceneObject* root : world.Roots())
        for (MenuButtons* row : root->GetInSubtree<MenuButtons>()) {
            if (row->buttonsMirrored == leftHanded) continue;
            MirrorOpenButtons(row->Object());
            row->buttonsMirrored = leftHanded;
        }
}

}  // namespace ff
