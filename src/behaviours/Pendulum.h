// The swing shared by the hand and finger gestures: a rotation that rocks between
// +angle and -angle about the view axis on a sine of the game clock, and the
// tween that brings an object back upright when a swing ends.
#pragma once

#include <glm/gtc/quaternion.hpp>

namespace ff {

class SceneObject;
class TweenSystem;

// A rotation of `degrees` about the view axis (positive is anticlockwise).
glm::quat ViewAxisRotation(float degrees);

// Component-wise linear interpolation with t clamped to [0, 1], then normalised;
// deliberately not spherical, so the swing eases at its ends the way it always has.
glm::quat NormalisedLerp(const glm::quat& from, const glm::quat& to, float t);

// The two extremes of a swing of +-angle degrees.
struct SwingEnds {
    glm::quat qStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat qEnd{1.0f, 0.0f, 0.0f, 0.0f};
    static SwingEnds ForAngle(float angle);
};

// The swing's interpolation parameter: 0.5 at startTime, moving towards qStart first.
float SwingParameter(double startTime, double now, float speed);

// The rotation of a swing of `ends` that began at startTime, at game time now.
glm::quat SwingRotation(const SwingEnds& ends, double startTime, double now, float speed);

// Starts the 0.8-s rotation back to upright in world space, with the default curve.
void ReturnUpright(TweenSystem& tweens, SceneObject& object);

}  // namespace ff
