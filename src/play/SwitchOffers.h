// What one-switch play offers the child in the scene as it is now, in the order the ring
// goes round: in the matching scenes the members waiting for their shadows (or, with none
// out, the eggs still whole); in the menu the scene choices, then the family; elsewhere, and
// in a matching scene with nothing to carry, everything a touch answers, left to right, the
// egg of the member eggBreakGame calls first. Scene
// buttons and the parents' doors are never offered: a child's switch cannot leave a scene
// before its end nor open what stands behind the parents' check.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace ff {

class InputRouting;
class ObjectWorld;

struct SwitchOffer {
    ObjectRef object;
    glm::vec2 tapAt{0.0f};  // where a touch meets it, in screen pixels
    glm::vec4 ring{0.0f};   // x, y, width, height in screen pixels: what the ring goes round
    bool glides = false;    // a matching member, which the switch glides onto its shadow
    bool called = false;    // what the scene asks for now (eggBreakGame's called egg)
};

// The offers of the scene named `scene`, found in `world` as `routing` would touch it.
std::vector<SwitchOffer> SwitchOffers(const ObjectWorld& world, const InputRouting& routing,
                                      const std::string& scene, glm::vec2 screen);

}  // namespace ff
