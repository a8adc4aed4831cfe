// What a child can see and touch at one moment of a run: every object the frame
// draws, with a point on the screen where that object is the front-most thing shown.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/DrawList.h"

namespace ff {

class Runtime;
class SceneObject;

struct TapTarget {
    std::string path;     // the object's place in the hierarchy
    std::string picture;  // what it shows there (a picture's name, "text" or "fill")
    glm::vec2 point{0.0f};
};

// The object whose drawing is front-most at the screen point, or none: a picture
// counts where its pixel is more than faintly opaque, text and fills over their bounds.
const SceneObject* ShownAt(const std::vector<DrawItem>& items, glm::vec2 point);

// One target for each drawn object that shows somewhere on the screen.
std::vector<TapTarget> VisibleTargets(const Runtime& runtime);

}  // namespace ff
