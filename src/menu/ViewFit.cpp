#include "menu/ViewFit.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "platform/media/OpaqueArea.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {

namespace {

struct WorldBounds {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
    bool Empty() const { return right < left; }
};

// The corners of every picture under `object`, as they stand now.
void AddPictures(const SceneObject& object, WorldBounds& bounds) {
    // Hidden pictures count too: they are what the scene shows later.
    const auto* sprite = object.Get<SpriteRenderer>();
    if (sprite && sprite->sprite) {
        const Picture& picture = *sprite->sprite;
        const PixelRect opaque = OpaqueArea(picture);
        const glm::mat4 world = object.WorldMatrix();
        // Local units run up from the picture's centre; its pixel rows run down.
        float l = (opaque.left - 0.5f * picture.width) / kPixelsPerUnit;
        float r = (opaque.right - 0.5f * picture.width) / kPixelsPerUnit;
        if (sprite->flipX) {
            std::swap(l, r);
            l = -l;
            r = -r;
        }
        const float t = (0.5f * picture.height - opaque.top) / kPixelsPerUnit;
        const float b = (0.5f * picture.height - opaque.bottom) / kPixelsPerUnit;
        for (glm::vec2 c : std::array<glm::vec2, 4>{{{l, b}, {r, b}, {r, t}, {l, t}}}) {
            const glm::vec4 p = world * glm::vec4(c, 0.0f, 1.0f);
            bounds.left = std::min(bounds.left, p.x);
            bounds.right = std::max(bounds.right, p.x);
            bounds.top = std::max(bounds.top, p.y);
        }
    }
    for (const SceneObject* child : object.Children()) AddPictures(*child, bounds);
}

}  // namespace

void ViewFit::Fields(FieldBinder& binder) {
    binder.Bind("designAspect", designAspect);
    binder.Bind("aboutCentre", aboutCentre);
    binder.Bind("margin", margin);
}

// The largest scale about `pivot` that keeps the group's pictures `margin` inside the
// view's sides and top.
float ViewFit::MarginScale(glm::vec2 pivot, float halfWidth, float top) const {
    WorldBounds bounds;
    AddPictures(Object(), bounds);
    if (bounds.Empty()) return 1.0f;
    float k = 1.0f;
    const auto limit = [&k](float room, float reach) {
        if (reach > 0.0f) k = std::min(k, std::max(0.0f, room) / reach);
    };
    limit(top - margin - pivot.y, bounds.top - pivot.y);
    limit(halfWidth - margin, bounds.right - pivot.x);
    limit(halfWidth - margin, pivot.x - bounds.left);
    return k;
}

void ViewFit::Awake() {
    const Camera* camera = World().MainCamera();
    if (!camera || designAspect <= 0.0f) return;
    // About the middle of the view's bottom edge, so what stands on it stays there.
    const glm::vec3 eye = camera->Object().Position();
    const glm::vec2 pivot{eye.x, aboutCentre ? eye.y : eye.y - camera->orthographicSize};
    float k = std::min(1.0f, camera->Aspect() / designAspect);
    if (margin > 0.0f) {
        const float halfWidth = camera->orthographicSize * camera->Aspect();
        const float top = eye.y + camera->orthographicSize;
        k = std::min(k, MarginScale(pivot, halfWidth, top));
    }
    if (k >= 1.0f) return;
    SceneObject& group = Object();
    glm::vec3 p = group.LocalPosition();
    group.SetLocalPosition({pivot.x + (p.x - pivot.x) * k, pivot.y + (p.y - pivot.y) * k, p.z});
    group.SetLocalScale(group.LocalScale() * glm::vec3(k, k, 1.0f));
}

}  // namespace ff
