// The squash-and-stretch jump shared by Animations and babyAnimation: the object
// hops about its recorded place on the game clock in steps of 0.1 s, wide when
// down and tall when up; when halted it takes back its recorded scale at once and
// slides back to its recorded position over 0.3 s.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Routine.h"

namespace ff {

class SceneObject;
class Scheduler;

// Records the object's world position and local scale into `position` and
// `scale` (the owner's fields) and jumps until `halt` is set.
Routine SquashJump(Scheduler& scheduler, SceneObject& object, const bool& halt, glm::vec3& position,
                   glm::vec3& scale);

// Where the jump puts the object at game time now, for a recorded place and scale.
struct JumpPose {
    glm::vec3 position;
    glm::vec3 scale;
    static JumpPose At(double now, const glm::vec3& position, const glm::vec3& scale);
};

}  // namespace ff
