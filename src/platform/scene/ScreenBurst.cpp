/*
 * Turns a screen point into a world effect and a touch into a screen point, both through the
 * world's main camera.
 */
#include "platform/scene/ScreenBurst.h"

#include "platform/core/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ObjectWorld.h"

namespace ff {

ObjectRef BurstAt(ObjectWorld& world, const TemplateRef& effect, glm::vec2 screen) {
    Camera* camera = world.MainCamera();
    // Checked before anything is instantiated, so no effect is left in the world without a place.
    if (!camera || effect.Empty()) return nullptr;
    ObjectRef burst = world.Instantiate(effect.name);
    if (!burst) return nullptr;
    const glm::vec3 place = camera->ScreenToWorld(screen);
    // The camera's own depth is dropped.
    burst->SetPosition({place.x, place.y, -1.0f});
    return burst;
}

glm::vec2 AnsweredTouchPlace(const Input& input, const SceneObject& answering) {
    const auto& touches = input.NewTouches();
    if (!touches.empty()) return touches.back().position;
    Camera* camera = answering.World().MainCamera();
    return camera ? camera->WorldToScreen(answering.Position()) : glm::vec2(0.0f);
}

}  // namespace ff
