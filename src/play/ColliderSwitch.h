// Switching a character's touch collider on and off, and renewing it when the
// character is dressed in another picture.
#pragma once

namespace ff {

class SceneObject;

// Gives the object's collider the size of the object's current picture, and
// leaves it switched off: a freshly dressed character cannot be touched yet.
void RenewCollider(SceneObject& object);
// A switched-off collider is neither touched nor collided with.
void SwitchCollider(SceneObject& object, bool on);
bool ColliderIsOn(const SceneObject& object);

}  // namespace ff
