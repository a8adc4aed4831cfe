#include "play/Draggable3.h"

#include <cstdio>

#include "behaviours/BabyAnimation.h"
#include "catalogue/GameState.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/ColliderSwitch.h"
#include "play/MatchSteps.h"

namespace ff {

namespace {

std::string PositionText(const glm::vec3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

Draggable3::Draggable3() : ShadowDrag(kSnapDistance) {}

void Draggable3::Fields(FieldBinder& binder) {
    binder.Bind("enabled", enabled);
}

void Draggable3::Start() {
    snapped = false;
    if (auto head = Object().FindChild("head")) sprite = head->Get<SpriteRenderer>();
    mainAudio = Object().Get<AudioSource>();
    FindTarget(WithoutCloneMarks(Object().Name()));
    initialPosition = Object().Position();
}

void Draggable3::OnTouchDown() {
    if (snapped || drag) return;
    drag = true;
    hold.Begin(GetInput());
    if (mainAudio) mainAudio->Play();
    SetOrder(kHeldOrder);
}

void Draggable3::Update() {
    if (drag) DragMe();
}

void Draggable3::OnTouchUp() {
    if (!drag) return;
    if (hold.StillDown(GetInput())) return;
    drag = false;
    hold.End();
    if (TestCollision(target)) {
        SnapMe();
        return;
    }
    GetLog().Debug(PositionText(initialPosition));
    ReleasedAway();
}

void Draggable3::DragMe() {
    const Input& input = GetInput();
    PutUnderPointer(Object(), hold.Position(input).value_or(input.MousePosition()));
}

void Draggable3::PlayMatchAnimation() {
    const GameState& state = Service<GameState>();
    if (state.currentScene != "scene3") return;
    auto head = Object().FindChild("head");
    auto* jump = head ? head->Get<babyAnimation>() : nullptr;
    if (!jump) return;
    jump->enabled = true;
    // Clearing halt alone would start nothing; the jump has to be started.
    jump->StartAnimation();
    jump->StopAfterTime(2.0f);
}

}  // namespace ff
