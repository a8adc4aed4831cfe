#include "menu/ViewFit.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void ViewFit::Fields(FieldBinder& binder) {
    binder.Bind("designAspect", designAspect);
    binder.Bind("aboutCentre", aboutCentre);
}

void ViewFit::Awake() {
    const Camera* camera = World().MainCamera();
    if (!camera || designAspect <= 0.0f) return;
    const float k = std::min(1.0f, camera->Aspect() / designAspect);
    if (k >= 1.0f) return;
    // About the middle of the view's bottom edge, so what stands on it stays there.
    const glm::vec3 eye = camera->Object().Position();
    const glm::vec2 pivot{eye.x, aboutCentre ? eye.y : eye.y - camera->orthographicSize};
    SceneObject& group = Object();
    glm::vec3 p = group.LocalPosition();
    group.SetLocalPosition({pivot.x + (p.x - pivot.x) * k, pivot.y + (p.y - pivot.y) * k, p.z});
    group.SetLocalScale(group.LocalScale() * glm::vec3(k, k, 1.0f));
}

}  // namespace ff
