// A short-lived effect made where a touch came down, in front of the world's objects:
// the visible part of an answer that leaves the touched object to its own motion.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Input;
class ObjectWorld;

// The template of the game's touch answers unless a scene names another: a small
// sparkle that removes itself.
inline constexpr const char* kTouchSparkleTemplate = "touchSparkle";

// Makes `effect` at the screen point; none without a camera or the template (which
// the world's copy reports in the log).
ObjectRef BurstAt(ObjectWorld& world, const TemplateRef& effect, glm::vec2 screen);

// Where the touch that an object's OnTouchDown answers came down: the last finger to
// come down so far this frame, or, with none, the object's place on the screen.
glm::vec2 AnsweredTouchPlace(const Input& input, const SceneObject& answering);

}  // namespace ff
