/*
 * Runs the jump as a routine that records the object's place and scale, then poses it from the
 * game clock every 0.1 s until halted. Each pose is worked out from the recorded values, not the
 * last pose, so errors do not add up.
 */
#include "behaviours/SquashJump.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

constexpr double kTimeFactor = 3.5;  // a hop about every pi / 3.5 s
constexpr double kStep = 0.1;

}  // namespace

JumpPose JumpPose::At(double now, const glm::vec3& position, const glm::vec3& scale) {
    // For a scale of 1, down gives s = 0, c = 1: 1.2 wide, 0.7 tall, 0.3 below the place. Up swaps
    // the two sizes, 0.3 above it.
    const float s = std::abs(static_cast<float>(std::sin(now * kTimeFactor)));
    const float c = std::abs(static_cast<float>(std::cos(now * kTimeFactor)));
    return {{position.x, position.y + s * 0.6f - 0.3f, position.z},
            {c * 0.5f + (scale.x - 0.3f), s * 0.5f + (scale.y - 0.3f), scale.z}};
}

Routine SquashJump(Scheduler& scheduler, SceneObject& object, const bool& halt, glm::vec3& position,
                   glm::vec3& scale) {
    position = object.Position();
    scale = object.LocalScale();
    for (;;) {
        // The flag is read once per step, so a halt can take about 0.1 s to show.
        if (halt) {
            object.SetLocalScale(scale);
            TweenArgs back;
            back.time = 0.3f;
            scheduler.Tweens().MoveTo(object.shared_from_this(), position, back);
            co_return;
        }
        JumpPose pose = JumpPose::At(scheduler.Time(), position, scale);
        object.SetLocalScale(pose.scale);
        object.SetPosition(pose.position);
        co_await WaitForSeconds{kStep};
    }
}

}  // namespace ff
