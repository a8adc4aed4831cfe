#include "behaviours/WalkAnimation.h"

#include <cmath>

#include "behaviours/Pendulum.h"
#include "platform/scene/SceneObject.h"

namespace ff {

namespace {

constexpr float kDriftPerFrame = 0.05f;

}  // namespace

void WalkAnimation::Start() {
    SwingEnds ends = SwingEnds::ForAngle(angle);
    qStart = ends.qStart;
    qEnd = ends.qEnd;
}

void WalkAnimation::Update() {
    const double now = Time();
    translation = walkScale * static_cast<float>(std::sin(now * speed));
    glm::vec3 p = Object().Position();
    Object().SetPosition({p.x + kDriftPerFrame, p.y + 2.0f * translation * maxHeight, p.z});
    rotation = maxRoll * static_cast<float>(std::cos(speed * now));
    // Clamped inside: a full lean one way while the cosine is at most 0, the other
    // way from 0.5 up.
    Object().SetRotation(NormalisedLerp(qStart, qEnd, rotation));
}

}  // namespace ff
