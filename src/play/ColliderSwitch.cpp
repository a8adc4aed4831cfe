/*
 * Keeps a character's touch circle in step with its picture and turns it on or off. RenewCollider
 * ends with the circle off, so a caller that wants touches must switch it on afterwards.
 */
#include "play/ColliderSwitch.h"

#include "platform/scene/Collider2D.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {

void RenewCollider(SceneObject& object) {
    auto* collider = object.Get<Collider2D>();
    if (!collider) collider = &object.Add<Collider2D>();
    collider->shape = Collider2D::Shape::Circle;
    collider->fromPicture = true;
    if (auto* sprite = object.Get<SpriteRenderer>(); sprite && sprite->sprite)
        FitColliderToPicture(*collider, *sprite->sprite);
    collider->enabled = false;
}

void SwitchCollider(SceneObject& object, bool on) {
    if (auto* collider = object.Get<Collider2D>()) collider->enabled = on;
}

bool ColliderIsOn(const SceneObject& object) {
    const auto* collider = object.Get<Collider2D>();
    // An object without a collider counts as off.
    return collider && collider->enabled;
}

}  // namespace ff
