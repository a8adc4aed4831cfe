/*
 * Computes a swing from the clock alone: a sine gives a parameter from 0 to 1, which blends the
 * two end rotations. It keeps no state, so callers hold the ends and the start time.
 */
#include "behaviours/Pendulum.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Tween.h"

namespace ff {

glm::quat ViewAxisRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

glm::quat NormalisedLerp(const glm::quat& from, const glm::quat& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    glm::quat mixed(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                    from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
    // A blend of two unit quaternions is shorter than 1: halfway between +20 and -20 degrees its
    // length is about 0.985.
    return glm::normalize(mixed);
}

SwingEnds SwingEnds::ForAngle(float angle) {
    return {ViewAxisRotation(angle), ViewAxisRotation(-angle)};
}

float SwingParameter(double startTime, double now, float speed) {
    // The difference runs negative, so the sine falls first: at speed 4.5 it reaches -1 after
    // about 0.35 s, giving 0, which is qStart.
    return static_cast<float>((std::sin((startTime - now) * speed) + 1.0) / 2.0);
}

glm::quat SwingRotation(const SwingEnds& ends, double startTime, double now, float speed) {
    return NormalisedLerp(ends.qStart, ends.qEnd, SwingParameter(startTime, now, speed));
}

void ReturnUpright(TweenSystem& tweens, SceneObject& object) {
    TweenArgs args;
    args.time = 0.8f;
    tweens.RotateTo(object.shared_from_this(), glm::vec3(0.0f), args);
}

}  // namespace ff
