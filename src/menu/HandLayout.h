// The left-handed layout: the scene buttons a child taps move to the other side of the
// screen, and in the scenes where members wait for a child's hand the world is shown left for
// right, so the queue sits where a resting left hand does not cover it. The parents' buttons
// (held, or behind the gate) stay where a parent expects them.
#pragma once

#include <string>

namespace ff {

class ObjectWorld;
class SceneObject;

// Whether the scene named shows its world mirrored in the left-handed layout.
bool MirrorsWorldForHand(const std::string& scene);

// Puts the running scene in the layout of the hand chosen: the main camera's mirroring
// and each scene-button row's side. Again with the same hand, it changes nothing.
void FollowHand(ObjectWorld& world, const std::string& scene, bool leftHanded);

// Turns the open buttons directly under `row` to the other side of it: those a touch presses
// at once, not those held or behind the gate.
void MirrorOpenButtons(SceneObject& row);

}  // namespace ff
