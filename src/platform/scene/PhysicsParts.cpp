/*
 * Passes what a rigid body part is asked for on to the physics world, and works out collider
 * shapes from a picture's pixels. Calls that need a live body go through Body(), which has the
 * bridge make it or bring it up to date first; while the handle is null, the request waits in
 * `pending`. The collider half needs no body: it scans or masks the picture and writes the result,
 * in local units, into the collider's own fields.
 */
#include "platform/scene/PhysicsParts.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PictureShape.h"
#include "platform/scene/PhysicsBridge.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace ff {

// ---- Rigidbody2D --------------------------------------------------------------

PhysicsBridge* Rigidbody2D::Bridge() const {
    // The runtime is reached through the owning object, so a part that is not attached gets null
    // here and a null handle from Body().
    return HasOwner() ? &GetRuntime().Physics() : nullptr;
}

BodyHandle Rigidbody2D::Body() const {
    PhysicsBridge* bridge = Bridge();
    return bridge ? bridge->BodyFor(*this) : BodyHandle{};
}

glm::vec2 Rigidbody2D::Velocity() const {
    const BodyHandle body = Body();
    // Without a body, the last velocity asked for wins over the starting one. Bridge() needs no
    // check in the other branch, because a handle that is not null can only have come from a
    // bridge.
    return body.IsNull() ? pending.velocity.value_or(initialVelocity)
                         : Bridge()->World().LinearVelocity(body);
}

void Rigidbody2D::SetVelocity(glm::vec2 v) {
    if (const BodyHandle body = Body(); !body.IsNull()) {
        Bridge()->World().SetLinearVelocity(body, v);
    } else {
        // A later call replaces an earlier one, whereas impulses without a body add up.
        pending.velocity = v;
    }
}

float Rigidbody2D::AngularVelocity() const {
    const BodyHandle body = Body();
    return body.IsNull() ? pending.angularVelocity.value_or(0.0f)
                         : Bridge()->World().AngularVelocity(body);
}

void Rigidbody2D::SetAngularVelocity(float radiansPerSecond) {
    if (const BodyHandle body = Body(); !body.IsNull()) {
        Bridge()->World().SetAngularVelocity(body, radiansPerSecond);
    } else {
        pending.angularVelocity = radiansPerSecond;
    }
}

// The setters below change a setting and bring the body up to date at once.
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    // The handle is ignored: the call is made because BodyFor brings the body's settings up to
    // date.
    Body();
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated = on;
    Body();
}

void Rigidbody2D::SetType(Type type) {
    bodyType = type;
    Body();
}

// Forces and torques are handed to the world just before the step, after any
// change of type (which would clear them) has been made.
void Rigidbody2D::AddForce(glm::vec2 force) {
    // Calls add up: (1, 0) and then (0, 2) before the same step act as (1, 2).
    pending.force += force;
}
void Rigidbody2D::AddTorque(float torque) {
    pending.torque += torque;
}

void Rigidbody2D::AddImpulse(glm::vec2 impulse) {
    if (const BodyHandle body = Body(); !body.IsNull()) {
        Bridge()->World().AddImpulse(body, impulse);
    } else {
        pending.impulse += impulse;
    }
}

// ---- colliders for pictures -----------------------------------------------------

namespace {

AlphaMask MaskOf(const Picture& picture) {
    AlphaMask mask;
    mask.width = picture.width;
    mask.height = picture.height;
    // The mask reads the picture through a reference, so it must not outlive it; the calls below
    // use it within a single expression.
    mask.alphaAt = [&picture](int x, int y) { return picture.AlphaAt(x, y); };
    return mask;
}

PictureShapeOptions ShapeOptions() {
    PictureShapeOptions options;
    options.pixelsPerUnit = kPixelsPerUnit;
    return options;
}

// The rectangle around the opaque pixels, or the whole frame when there are none.
struct OpaqueBounds {
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};
};

OpaqueBounds BoundsOf(const Picture& picture, std::uint8_t threshold) {
    // The bounds start inside out, so the first opaque pixel sets all four. Right and bottom lie
    // one past the last pixel: a lone pixel at (3, 5) gives 3 to 4 and 5 to 6, a size of 1 by 1.
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.AlphaAt(x, y) > threshold) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    // With no opaque pixel, right is still 0 and left is still the width, which is how the empty
    // case shows.
    if (right <= left) left = 0, top = 0, right = picture.width, bottom = picture.height;
    // Pixel rows run down from the top; local units run up from the centre.
    const glm::vec2 centrePx{0.5f * static_cast<float>(left + right),
                             0.5f * static_cast<float>(top + bottom)};
    // In a 100 by 100 picture with opaque columns 20 to 59 and rows 0 to 49, the centre is pixel
    // (40, 25), which becomes (-10, 25) divided by kPixelsPerUnit: left of the middle and above
    // it.
    return {{(centrePx.x - 0.5f * static_cast<float>(picture.width)) / kPixelsPerUnit,
             (0.5f * static_cast<float>(picture.height) - centrePx.y) / kPixelsPerUnit},
            {static_cast<float>(right - left) / kPixelsPerUnit,
             static_cast<float>(bottom - top) / kPixelsPerUnit}};
}

}  // namespace

void FitColliderToPicture(Collider2D& collider, const Picture& picture) {
    // A picture without pixels leaves the collider's shape and offset as they were.
    if (picture.width <= 0 || picture.height <= 0) return;
    const PictureShapeOptions options = ShapeOptions();
    switch (collider.shape) {
        case Collider2D::Shape::Circle: {
            const CircleShape circle = CircleForPicture(MaskOf(picture), options);
            collider.radius = circle.radius;
            collider.offset = circle.offset;
            break;
        }
        case Collider2D::Shape::Box: {
            const OpaqueBounds bounds = BoundsOf(picture, options.alphaThreshold);
            collider.size = bounds.size;
            collider.offset = bounds.centre;
            break;
        }
        case Collider2D::Shape::Polygon:
            // The outline is already centred on the picture.
            collider.points = OutlineForPicture(MaskOf(picture), options).points;
            collider.offset = glm::vec2(0.0f);
            break;
    }
}

}  // namespace ff
