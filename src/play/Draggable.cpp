#include "play/Draggable.h"

#include "behaviours/Animations.h"
#include "behaviours/FingerWaving.h"
#include "catalogue/GameState.h"
#include "platform/core/Input.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/ColliderSwitch.h"
#include "play/MatchSteps.h"

namespace ff {

Draggable::Draggable() : ShadowDrag(kSnapDistance) {}

void Draggable::Fields(FieldBinder& binder) {
    // Scenes place the behaviour switched off; the controllers switch it on.
    binder.Bind("enabled", enabled);
}

void Draggable::Awake() {
    isTouchDevice = GetInput().Family() == DeviceFamily::Phone;
}

void Draggable::Start() {
    snapped = false;
    sprite = Object().Get<SpriteRenderer>();
    FindTarget(Object().Name());
    initialPosition = Object().Position();
}

void Draggable::OnTouchDown() {
    // Still flying into place or springing home: it cannot be picked up yet.
    if (snapped || Tweens().Count(Object()) > 0) return;
    // A second finger on a character already carried changes nothing.
    if (drag) return;
    drag = true;
    hold.Begin(GetInput());
    if (auto* own = Object().Get<AudioSource>()) own->Play();
    SetOrder(kHeldOrder);
}

void Draggable::Update() {
    if (!drag) return;
    DragMe();
    if (TestCollision(target)) {
        drag = false;
        hold.End();
        SnapMe();
    }
}

void Draggable::OnTouchUp() {
    if (!drag) return;
    // Another finger let go; the one carrying the character is still down.
    if (hold.StillDown(GetInput())) return;
    drag = false;
    hold.End();
    if (TestCollision(target)) {
        SnapMe();
        return;
    }
    ReleasedAway();
}

glm::vec2 Draggable::PointerPosition() const {
    const Input& input = GetInput();
    if (auto held = hold.Position(input)) return *held;
    if (isTouchDevice)
        if (const auto* first = input.FirstTouch()) return first->position;
    return input.MousePosition();
}

void Draggable::DragMe() {
    PutUnderPointer(Object(), PointerPosition());
}

void Draggable::PlayMatchAnimation() {
    const GameState& state = Service<GameState>();
    if (state.currentScene == "scene3") {
        if (auto* waving = Object().Get<FingerWaving>()) {
            waving->enabled = true;
            waving->halt = false;
            waving->waveFinger = true;
            waving->StopWavingAfter(3.5f);
        }
    } else if (state.currentScene == "scene2") {
        if (auto* animations = Object().Get<Animations>()) {
            animations->StartJumpAnimation();
            animations->StopAfterTime(1.5f);
        }
    }
}

}  // namespace ff
