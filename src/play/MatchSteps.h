// Steps shared by the drag behaviours: carrying a character under the pointer,
// measuring how far it is from its shadow, and the parts of a match that do not
// depend on the scene (sitting on the shadow, riding the hand, the sparkles).
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace ff {

class AudioSource;
class SceneObject;
class TweenSystem;
class ObjectWorld;
struct GameState;

// The name of the object a character belongs on: its own name followed by "_shadow".
std::string ShadowNameFor(const std::string& characterName);
// The character's own name without the "(Clone)" marks that copies carry.
std::string WithoutCloneMarks(std::string name);

// Puts the object's centre under a screen point, keeping its depth.
void PutUnderPointer(SceneObject& object, glm::vec2 screen);
// Distance in the view's plane, the way the child sees the two apart.
float PlaneDistance(const SceneObject& a, const SceneObject& b);

// Sits the character exactly on its target, then hangs it on the object named
// "hand" (keeping where it is), so it moves, scales and rocks with the hand.
void SitOnTargetAndRideHand(SceneObject& character, const SceneObject& target);
// A copy of the "sparkles" template at the character's position and rotation.
void BurstSparkles(ObjectWorld& world, const SceneObject& character);
// The shadow picture disappears under the character.
void HideShadow(SceneObject& target);

// The first half of a match, before the scene's own animation: the character
// can no longer be touched, the scene hears of the snap, and it sits on its shadow.
void BeginMatch(GameState& state, SceneObject& character, SceneObject& target);
// The second half: one member fewer to match, the shadow's sound, sparkles, and
// the shadow hidden under the character.
void FinishMatch(ObjectWorld& world, GameState& state, SceneObject& character, SceneObject& target,
                 AudioSource* targetAudio);
// A character dropped too far from its shadow springs back to where it rested.
void SpringHome(TweenSystem& tweens, SceneObject& character, glm::vec3 home, float seconds);

}  // namespace ff
