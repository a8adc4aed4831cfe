/*
 * Scales a background sprite to the camera's view. Awake picks the camera and screen ratio and
 * usually resizes at once, Start applies the hand layout, and Resize can also be run as a named
 * operation.
 */
#include "menu/CameraResize.h"

#include "catalogue/GameState.h"
#include "menu/HandLayout.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {

CameraResize::CameraResize() {
    DefineOperation("Resize", [this] { Resize(); });
}

void CameraResize::Fields(FieldBinder& binder) {
    binder.Bind("background", background);
}

void CameraResize::Awake() {
    GameState& state = Service<GameState>();
    Camera* own = Object().Get<Camera>();
    cam = own ? own : World().MainCamera();
    // Zero means not measured yet; the ratio is kept in the shared GameState, so later scenes
    // reuse it.
    if (state.aspect == 0.0f) {
        glm::ivec2 screen = ScreenSize();
        if (screen.y > 0)
            state.aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    }
    aspect = state.aspect;
    // Rhyme scenes aren't resized here; for them it is left to the "Resize" operation.
    if (Scenes().ActiveSceneName().find("rhyme") == std::string::npos) Resize();
}

void CameraResize::Start() {
    FollowHand(World(), Scenes().ActiveSceneName(), Service<GameState>().childOptions.leftHanded);
}

void CameraResize::Resize() {
    const GameState& state = Service<GameState>();
    const Camera* view = cam.Get();
    if (!background || !view) return;
    auto* renderer = background->Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    // orthographicSize is half the view's height: size 5 at ratio 1.6 gives a view 16 by 10. An 8
    // by 10 sprite then gets scales 2 and 1, or 2 for both when covering.
    float viewHeight = 2.0f * view->orthographicSize;
    float viewWidth = viewHeight * aspect;
    float sx = viewWidth / renderer->sprite->WorldWidth();
    float sy = viewHeight / renderer->sprite->WorldHeight();
    bool cover =
        state.isHalloweenScene && Scenes().ActiveSceneName().find("rhyme") != std::string::npos;
    if (cover) {
        float s = sx > sy ? sx : sy;
        background->SetLocalScale({s, s, 1.0f});
    } else {
        background->SetLocalScale({sx, sy, 1.0f});
    }
}

}  // namespace ff
