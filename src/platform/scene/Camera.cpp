/*
 * Converts between world units and screen pixels for a view centred on the camera's object. Screen
 * y grows downwards, so y changes sign both ways, and x does too when mirrored. WorldToScreen and
 * ScreenToWorld are inverses in x and y and must change together.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace ff {

float Camera::Aspect() const {
    glm::ivec2 size = GetRuntime().ScreenSize();
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

// Size 5 on a screen 1000 pixels high gives 0.01.
float Camera::UnitsPerPixel() const {
    glm::ivec2 size = GetRuntime().ScreenSize();
    return size.y > 0 ? 2.0f * orthographicSize / static_cast<float>(size.y) : 1.0f;
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world) const {
    glm::vec2 screen = GetRuntime().ScreenSize();
    glm::vec3 eye = Object().Position();
    float perPixel = UnitsPerPixel();
    const float across = mirrored ? eye.x - world.x : world.x - eye.x;
    return {screen.x * 0.5f + across / perPixel, screen.y * 0.5f - (world.y - eye.y) / perPixel};
}

glm::vec3 Camera::ScreenToWorld(const glm::vec2& point) const {
    glm::vec2 screen = GetRuntime().ScreenSize();
    glm::vec3 eye = Object().Position();
    float perPixel = UnitsPerPixel();
    const float across = (point.x - screen.x * 0.5f) * perPixel;
    return {mirrored ? eye.x - across : eye.x + across,
            eye.y - (point.y - screen.y * 0.5f) * perPixel, 0.0f};
}

// The view is orthographic, so each ray runs straight along +z from the camera's depth.
Ray Camera::ScreenPointToRay(const glm::vec2& point) const {
    glm::vec3 world = ScreenToWorld(point);
    return {{world.x, world.y, Object().Position().z}, {0.0f, 0.0f, 1.0f}};
}

}  // namespace ff
