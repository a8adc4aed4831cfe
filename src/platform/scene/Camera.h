// The orthographic main camera: a view of 2 x orthographicSize world units in
// height, centred on its object, and the conversions between world and screen.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace ff {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

class Camera final : public Component {
  public:
    float orthographicSize = 5.0f;
    Color background{0.53f, 0.81f, 0.98f, 1.0f};
    // Shows the world left for right (the left-handed layout); touches are mirrored with it,
    // so what a finger lands on is what it sees.
    bool mirrored = false;

    // Width to height of the screen the camera draws on.
    float Aspect() const;
    float HalfWidth() const { return orthographicSize * Aspect(); }
    // Screen pixels have their origin at the top left, y growing downwards.
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    glm::vec3 ScreenToWorld(const glm::vec2& point) const;
    Ray ScreenPointToRay(const glm::vec2& point) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    void CopyTo(Component& other) const override {
        auto& o = static_cast<Camera&>(other);
        o.orthographicSize = orthographicSize;
        o.background = background;
        o.mirrored = mirrored;
    }
};

}  // namespace ff
