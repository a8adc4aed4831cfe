// A small burst of sparkles where a touch came down: the visible part of an answer
// that leaves the touched object where its own animation has it.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class ObjectWorld;

// The sparkle of the scenes' touch answers; each removes itself when it is over.
inline constexpr const char* kTouchSparkleTemplate = "touchSparkle";

// Makes `sparkle` at the screen point, in front of the scene's world objects; none
// without a camera or the template.
ObjectRef BurstAt(ObjectWorld& world, const TemplateRef& sparkle, glm::vec2 screen);

}  // namespace ff
