/*
 * Finds the objects under a point by walking the runtime's scene tree, and fits colliders to a
 * picture's opaque pixels. The search keeps no index, so it sees objects as they are placed at the
 * call.
 */
#include "platform/PhysicsBridge.h"

#include "platform/Collider2D.h"
#include "platform/PhysicsParts.h"
#include "platform/Runtime.h"

namespace ff {

struct PhysicsBridge::Impl {
    glm::vec2 gravity{0.0f, -9.81f};
};

PhysicsBridge::PhysicsBridge(Runtime& runtime) : runtime(runtime), impl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because the unique_ptr must be able to delete it.
PhysicsBridge::~PhysicsBridge() = default;

void PhysicsBridge::Step(double) {}

void PhysicsBridge::SetGravity(glm::vec2 g) { impl->gravity = g; }

void PhysicsBridge::Forget(SceneObject&) {}

// Results come in walk order, a parent before its children and later siblings first, not in
// drawing order.
std::vector<ObjectRef> PhysicsBridge::OverlapPoint(glm::vec2 point) const {
    std::vector<ObjectRef> found;
    std::vector<ObjectRef> stack(runtime.Roots().begin(), runtime.Roots().end());
    while (!stack.empty()) {
        auto object = stack.back();
        stack.pop_back();
        // Skipping here also leaves out the children, so an inactive parent hides its whole
        // subtree.
        if (!object->ActiveSelf() || object->IsDestroyed()) continue;
        for (auto* collider : object->GetAll<Collider2D>())
            if (collider->OverlapPoint(point)) {
                found.push_back(object);
                // One hit is enough; an object with several colliders is listed once.
                break;
            }
        for (auto& child : object->Children()) stack.push_back(child);
    }
    return found;
}

bool PhysicsBridge::Raycast(glm::vec2, glm::vec2, float, RayHit&) const { return false; }

void FitColliderToPicture(Collider2D& collider, const Picture& picture) {
    // Starts as an inverted box that the first opaque pixel replaces; if none is found, maxX stays
    // -1 and the collider keeps its values.
    int minX = picture.width, minY = picture.height, maxX = -1, maxY = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.AlphaAt(x, y) > 32) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return;
    float w = static_cast<float>(maxX - minX + 1) / kPixelsPerUnit;
    float h = static_cast<float>(maxY - minY + 1) / kPixelsPerUnit;
    // Measured from the picture's middle, with y turned upwards: in a 100 by 100 picture opaque
    // only in columns 0 to 49, x is (25 - 50) / 100 = -0.25.
    glm::vec2 centre{((minX + maxX + 1) * 0.5f - picture.width * 0.5f) / kPixelsPerUnit,
                     (picture.height * 0.5f - (minY + maxY + 1) * 0.5f) / kPixelsPerUnit};
    collider.offset = centre;
    collider.size = {w, h};
    collider.radius = std::max(w, h) * 0.5f;
    // The polygon is the bounding rectangle, anticlockwise about the offset, which OverlapPoint
    // subtracts before testing.
    if (collider.shape == Collider2D::Shape::Polygon)
        collider.points = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
}

}  // namespace ff
