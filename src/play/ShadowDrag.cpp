/*
 * Carries a character under the pointer and settles how the carry ends. Start finds the picture,
 * the shadow and the home position; a touch begins the hold, Update moves the character while drag
 * is set, and the release leads to SnapMe or ReleasedAway. A glide reaches the same SnapMe by a
 * tween and a delayed FinishGlide. The flags drag, gliding and snapped are checked before each
 * step, so a match is completed once.
 */
#include "play/ShadowDrag.h"

#include <cstdio>

#include "catalogue/GameState.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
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

ShadowDrag::ShadowDrag(const DragRules& rules) : rules(rules) {
    // GlideOntoShadow invokes the operation by this name, so the two strings must stay equal.
    DefineOperation("FinishGlide", [this] { FinishGlide(); });
}

void ShadowDrag::Fields(FieldBinder& binder) {
    // Scenes place the behaviour switched off; the controllers switch it on.
    binder.Bind("enabled", enabled);
}

void ShadowDrag::Awake() {
    isTouchDevice = GetInput().Family() == DeviceFamily::Phone;
}

void ShadowDrag::Start() {
    snapped = false;
    if (!rules.pictureOnHead)
        sprite = Object().Get<SpriteRenderer>();
    else if (auto head = Object().FindChild("head"))
        sprite = head->Get<SpriteRenderer>();
    FindTarget(rules.shadowOfOriginal ? WithoutCloneMarks(Object().Name()) : Object().Name());
    // Misses are measured from here and spring back to here, so a character moved later needs
    // RetakeHome.
    initialPosition = Object().Position();
}

void ShadowDrag::OnTouchDown() {
    // Still flying into place or springing home: it cannot be picked up yet.
    if (snapped || (rules.refuseWhileMoving && Tweens().Count(Object()) > 0)) return;
    // A second finger on a character already carried changes nothing.
    if (drag) return;
    drag = true;
    hold.Begin(GetInput());
    if (auto* own = Object().Get<AudioSource>()) own->Play();
    SetOrder(kHeldOrder);
}

void ShadowDrag::Update() {
    if (!drag) return;
    DragMe();
    if (rules.snapWhileCarried && TestCollision(target)) {
        // Cleared before the snap, so the finger's later release finds no drag and returns at
        // once.
        drag = false;
        hold.End();
        SnapMe();
    }
}

void ShadowDrag::OnTouchUp() {
    if (!drag) return;
    // Another finger let go; the one carrying the character is still down.
    if (hold.StillDown(GetInput())) return;
    drag = false;
    hold.End();
    if (TestCollision(target)) {
        SnapMe();
        return;
    }
    if (rules.logHomeOnMiss) GetLog().Debug(PositionText(initialPosition));
    ReleasedAway();
}

glm::vec2 ShadowDrag::PointerPosition() const {
    const Input& input = GetInput();
    // The pointer that began the hold comes first, then the first touch where the rules allow it,
    // then the mouse.
    if (auto held = hold.Position(input)) return *held;
    if (rules.followFirstTouch && isTouchDevice)
        if (const auto* first = input.FirstTouch()) return first->position;
    return input.MousePosition();
}

void ShadowDrag::DragMe() {
    PutUnderPointer(Object(), PointerPosition());
}

void ShadowDrag::FindTarget(const std::string& characterName) {
    goName = characterName;
    target = World().Find(ShadowNameFor(goName));
    targetAudio = target ? target->Get<AudioSource>() : nullptr;
}

bool ShadowDrag::TestCollision(const ObjectRef& other) const {
    return other && PlaneDistance(*other, Object()) < rules.snapDistance;
}

bool ShadowDrag::CanBePickedUp() const {
    if (!IsActiveAndEnabled() || !IsStarted() || snapped || drag || gliding || !HasTarget())
        return false;
    return ColliderIsOn(Object()) && Tweens().Count(Object()) == 0;
}

void ShadowDrag::SnapMe() {
    // The match must be counted once, however many paths lead here.
    if (snapped) return;
    snapped = true;
    BeginMatch(Service<GameState>(), Object(), *target);
    PlayMatchAnimation();
    SetOrder(kRestingOrder);
    FinishMatch(World(), Service<GameState>(), Object(), *target, targetAudio.Get());
}

void ShadowDrag::ReleasedAway() {
    // Depth is dropped: only movement in the plane tells a tap from a carry.
    const glm::vec2 carried = glm::vec2(Object().Position()) - glm::vec2(initialPosition);
    if (tapGlides && glm::length(carried) < kTapDistance) {
        GlideOntoShadow();
        return;
    }
    // Let go 0.8 from home, it is a tap and counts; carried 5 away, it counts only if the shadow
    // is nearer than 2. A tap that glides has already returned and is not counted.
    const bool tried = glm::length(carried) < kTapDistance ||
                       (target && PlaneDistance(*target, Object()) < kNearShadowDistance);
    if (tried) ++failedDrops;
    SpringBack();
}

void ShadowDrag::RetakeHome() {
    // Refused while held, gliding or tweening, when the current position would be a passing one.
    if (CanBePickedUp()) initialPosition = Object().Position();
}

void ShadowDrag::SpringBack() {
    SpringHome(Tweens(), Object(), initialPosition, kSpringHomeSeconds);
    SetOrder(kRestingOrder);
}

// The character cannot be touched on the way; the match is completed on
// arrival, exactly as a drop onto the shadow would complete it.
void ShadowDrag::GlideOntoShadow(float seconds) {
    if (snapped || gliding || !HasTarget()) return;
    gliding = true;
    drag = false;
    hold.End();
    // CanBePickedUp needs the collider on, so this also keeps the character from being offered
    // during the glide.
    SwitchCollider(Object(), false);
    SetOrder(kHeldOrder);
    TweenArgs glide;
    glide.time = seconds;
    glide.ease = "easeInOutSine";
    Tweens().MoveTo(Object().Ref(), target->Position(), glide);
    // Same length as the tween, so the match completes as the character arrives.
    Invoke("FinishGlide", seconds);
}

void ShadowDrag::FinishGlide() {
    gliding = false;
    if (!HasTarget()) return;
    // The tween may still have a last step to run; it is stopped before the match takes over the
    // character.
    Tweens().Stop(Object());
    SnapMe();
}

void ShadowDrag::SetOrder(int order) {
    if (auto* picture = sprite.Get()) picture->order = order;
}

}  // namespace ff
