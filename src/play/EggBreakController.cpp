/*
 * Turns one object from an egg into the member it hides. Break does its work once: it notes the
 * break on the main camera's scene controller, changes the picture, throws copies of the shell and
 * leaves two timed operations, found by the names the constructor defines, to add dragging and to
 * clear the pieces. Start has to fetch the audio source first, or the crack is silent.
 */
#include "play/EggBreakController.h"

#include <string>

#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/ColliderSwitch.h"
#include "play/Draggable.h"
#include "play/EggFallGameController.h"

namespace ff {

namespace {

bool NameHas(const SceneObject& object, const char* word) {
    return object.Name().find(word) != std::string::npos;
}

glm::vec2 Planar(const glm::vec3& v) {
    return {v.x, v.y};
}

}  // namespace

EggBreakController::EggBreakController() {
    DefineOperation("AttachDraggableScript", [this] { AttachDraggableScript(); });
    DefineOperation("DestroyPieces", [this] { DestroyPieces(); });
}

void EggBreakController::Fields(FieldBinder& binder) {
    binder.BindExactly("eggPieceTemplates", eggPieceTemplates, 3);
    binder.Bind("eggClickClip", eggClickClip);
    binder.BindExactly("eggPieceSprites", eggPieceSprites, 3);
    binder.Bind("character", character, FieldBinder::Use::Optional);
    binder.Bind("breakOnTouch", breakOnTouch);
    binder.Bind("attachDraggable", attachDraggable);
}

void EggBreakController::Start() {
    audioSource = Object().Get<AudioSource>();
}

void EggBreakController::OnTouchDown() {
    if (breakOnTouch) Break();
}

bool EggBreakController::Break() {
    // Once set, the flag stays set, so a second touch repeats no sound, throw or timer.
    if (eggBroken) return false;
    ReportFirstBreak();
    eggBroken = true;
    if (audioSource && eggClickClip) audioSource->PlayOneShot(eggClickClip);
    ShowMember();
    EggBreaking();
    Invoke("DestroyPieces", kPiecesLast);
    if (attachDraggable) Invoke("AttachDraggableScript", kDraggableAfter);
    return true;
}

void EggBreakController::ReportFirstBreak() {
    Camera* camera = GetRuntime().MainCamera();
    if (!camera) return;
    // Just a camera that carries EggFallGameController takes the note; in other scenes the break
    // goes on without it.
    if (auto* scene = camera->Object().Get<EggFallGameController>()) scene->anyEggBreak = true;
}

void EggBreakController::ShowMember() {
    if (auto* sprite = Object().Get<SpriteRenderer>()) sprite->sprite = character;
    Object().SetLocalScale(glm::vec3(kMemberScale));
    // The member is touched on its own picture from now on; the drag switches it on.
    RenewCollider(Object());
    TweenArgs grow;
    grow.time = kGrowSeconds;
    // Growth runs from 0.5 up to the 1.33 set above, so the final scale has to be in place first.
    Tweens().ScaleFrom(Object().shared_from_this(), glm::vec3(kGrowFrom), grow);
}

void EggBreakController::EggBreaking() {
    eggPieces.clear();
    for (std::size_t i = 0; i < eggPieceTemplates.size() && i < kPieceCount; ++i) {
        // A skipped template makes eggPieces shorter, but i still pairs each copy with the sprite
        // of its own template.
        if (eggPieceTemplates[i].Empty()) continue;
        ObjectRef piece = GetRuntime().Instantiate(eggPieceTemplates[i].name);
        if (!piece) continue;
        piece->SetPosition(Object().Position());
        piece->SetRotation(Object().Rotation());
        if (i < eggPieceSprites.size())
            if (auto* sprite = piece->Get<SpriteRenderer>()) sprite->sprite = eggPieceSprites[i];
        eggPieces.push_back(piece);
    }
    for (const ObjectRef& piece : eggPieces) ThrowPiece(*piece);
}

// Tested in this order, so a piece named both "top" and "left" flies up.
void EggBreakController::ThrowPiece(SceneObject& piece) {
    auto* body = piece.Get<Rigidbody2D>();
    if (!body) return;
    body->SetType(Rigidbody2D::Type::Dynamic);
    body->SetSimulated(true);
    Random& random = GetRandom();
    // The directions come from the rotation copied from the egg, so a tilted egg flies apart along
    // its own axes. Unrotated, up is (0, 1), and with speed at 100 a top piece gets an upward
    // force of 100 to 300.
    const glm::vec2 up = Planar(piece.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec2 right = Planar(piece.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f));
    if (NameHas(piece, "top")) {
        body->AddForce(up * speed * random.Range(1.0f, 3.0f));
        body->AddTorque(random.Range(-100.0f, 100.0f));
    } else if (NameHas(piece, "left")) {
        body->AddForce(-right * speed * random.Range(1.0f, 3.0f));
        body->AddTorque(random.Range(-100.0f, 0.0f));
    } else if (NameHas(piece, "right")) {
        body->AddForce(right * speed * random.Range(1.0f, 3.0f));
        body->AddTorque(random.Range(0.0f, 100.0f));
    }
}

void EggBreakController::AttachDraggableScript() {
    // An object that can be dragged already keeps its one Draggable, and its collider is left as
    // it is.
    if (Object().Get<Draggable>()) return;
    Object().Add<Draggable>();
    SwitchCollider(Object(), true);
}

void EggBreakController::DestroyPieces() {
    for (const ObjectRef& piece : eggPieces)
        if (piece) GetRuntime().Destroy(piece);
    // Dropping the references leaves Pieces() empty instead of listing destroyed objects.
    eggPieces.clear();
}

}  // namespace ff
