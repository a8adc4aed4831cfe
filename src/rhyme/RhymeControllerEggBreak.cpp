/*
 * Swaps the egg on the current finger for the family member it hides and throws the shell pieces
 * out as physics bodies. The chocolate repaint and the breaking both find the shell through
 * PiecesOf, so active state and name alone decide what counts as a piece. EggBreaking works on
 * currentFingerOnHand and fingerIndex, which must already stand for the same member.
 */
#include "rhyme/RhymeControllerEggBreak.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

constexpr float kMemberScale = 1.66f;  // the member where its egg was
constexpr float kPieceScale = 2.822f;  // a thrown piece, on its own in the world
constexpr float kPush = 100.0f;

// A switched-off or destroyed object ends the descent, so nothing below it is listed even if its
// own switch is on. Pushing the parent before its children gives the hierarchy order.
void AddActive(SceneObject& object, std::vector<SceneObject*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    out.push_back(&object);
    for (auto& child : object.Children()) AddActive(*child, out);
}

void ShowPicture(SceneObject& object, bool on) {
    if (auto* renderer = object.Get<SpriteRenderer>()) renderer->visible = on;
}

void SetPicture(SceneObject& object, const Sprite& sprite) {
    if (auto* renderer = object.Get<SpriteRenderer>()) renderer->sprite = sprite;
}

// The pieces of an egg: what is switched on under it, except what bears its own name.
std::vector<SceneObject*> PiecesOf(SceneObject& egg) {
    std::vector<SceneObject*> pieces;
    for (SceneObject* object : ActiveInHierarchyOrder(egg))
        if (object->Name() != egg.Name()) pieces.push_back(object);
    return pieces;
}

bool NameHas(const SceneObject& object, const char* word) {
    return object.Name().find(word) != std::string::npos;
}

}  // namespace

std::vector<SceneObject*> ActiveInHierarchyOrder(SceneObject& object) {
    std::vector<SceneObject*> found;
    // Only the root needs the check of all its parents; below it AddActive descends through active
    // objects alone, so each child's own switch is enough.
    if (!object.ActiveInHierarchy()) return found;
    found.push_back(&object);
    for (auto& child : object.Children()) AddActive(*child, found);
    return found;
}

void RhymeControllerEggBreak::Fields(FieldBinder& binder) {
    RhymeControllerBase::Fields(binder);
    binder.Bind("chocolaeEggPieceSprites", chocolaeEggPieceSprites);
    binder.Bind("chocolateEggSprite", chocolateEggSprite);
}

void RhymeControllerEggBreak::OnSetDrawn(const std::string& lowerCategory) {
    GetLog().Debug(lowerCategory);
}

void RhymeControllerEggBreak::OnCharactersReady() {
    if (GetRandom().Range(0, 10) >= 5) ChangeToChocolate();
}

void RhymeControllerEggBreak::ChangeToChocolate() {
    for (const ObjectRef& egg : fingersOnHand) {
        SetPicture(*egg, chocolateEggSprite);
        // The count restarts for each egg, so piece 0 of every egg gets sprite 0. Pieces beyond
        // the end of the list keep their old picture, and a piece without a renderer still uses up
        // its sprite.
        std::size_t j = 0;
        for (SceneObject* piece : PiecesOf(*egg))
            if (j < chocolaeEggPieceSprites.size())
                SetPicture(*piece, chocolaeEggPieceSprites[j++]);
    }
}

void RhymeControllerEggBreak::EggBreaking() {
    const ObjectRef egg = currentFingerOnHand;
    // Gathered while the shell still hangs under the egg; once the children are detached below, a
    // walk from the egg would no longer reach them.
    const std::vector<SceneObject*> pieces = PiecesOf(*egg);
    for (SceneObject* piece : pieces) ShowPicture(*piece, true);

    // The member pops out where the egg was.
    ShowPicture(*egg, false);
    SetPicture(*egg, characterSprites[static_cast<std::size_t>(fingerIndex)]);
    egg->SetLocalScale(glm::vec3(kMemberScale));
    Tweens().ScaleFrom(egg, glm::vec3(0.5f), TweenArgs{.time = 0.4f});
    ShowPicture(*egg, true);

    // The shell no longer follows the egg or the hand.
    const std::vector<ObjectRef> children = egg->Children();
    // Walks a copy, since detaching a child changes the egg's own list of children.
    for (const ObjectRef& child : children) child->SetParent(nullptr, true);

    for (SceneObject* piece : pieces) ThrowPiece(*piece);
}

void RhymeControllerEggBreak::ThrowPiece(SceneObject& piece) {
    // Set after the detaching: without a parent the local scale is the world scale, whatever the
    // scale of the hand.
    piece.SetLocalScale(glm::vec3(kPieceScale));
    ShowPicture(piece, true);
    auto* body = piece.Get<Rigidbody2D>();
    if (!body) return;
    body->SetType(Rigidbody2D::Type::Dynamic);
    body->SetSimulated(true);

    Random& random = GetRandom();
    // The push follows the piece's own rotation: one turned 90 degrees counterclockwise has its
    // "up" at the world's left.
    const glm::vec3 up3 = piece.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 right3 = piece.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec2 up{up3.x, up3.y};
    const glm::vec2 right{right3.x, right3.y};
    // Tested in this order, so a piece named both "top" and "left" flies up.
    if (NameHas(piece, "top")) {
        piece.SetParent(nullptr, true);
        body->AddForce(up * kPush * random.Range(1.0f, 3.0f));
        body->AddTorque(random.Range(-100.0f, 100.0f));
    } else if (NameHas(piece, "left")) {
        body->AddForce(-right * kPush * random.Range(1.0f, 3.0f));
        // The torque ranges meet at zero, so left and right pieces spin opposite ways while a top
        // piece may spin either way.
        body->AddTorque(random.Range(-100.0f, 0.0f));
    } else if (NameHas(piece, "right")) {
        body->AddForce(right * kPush * random.Range(1.0f, 3.0f));
        body->AddTorque(random.Range(0.0f, 100.0f));
    }
}

}  // namespace ff
