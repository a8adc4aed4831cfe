/*
 * Makes a burst from a template and places it under a screen point.
 */
#include "behaviours/TouchBurst.h"

#include "platform/scene/Camera.h"
#include "platform/scene/ObjectWorld.h"

namespace ff {

ObjectRef BurstAt(ObjectWorld& world, const TemplateRef& sparkle, glm::vec2 screen) {
    Camera* camera = world.MainCamera();
    // Checked before anything is made, so no burst is left without a place.
    if (!camera || sparkle.Empty()) return nullptr;
    ObjectRef burst = world.Instantiate(sparkle.name);
    if (!burst) return nullptr;
    const glm::vec3 place = camera->ScreenToWorld(screen);
    burst->SetPosition({place.x, place.y, -1.0f});
    return burst;
}

}  // namespace ff
