// Draws a picture centred on its object, in world space, with a colour and opacity.
#pragma once

#include "platform/core/Color.h"
#include "platform/media/Picture.h"
#include "platform/scene/Component.h"

namespace ff {

class SpriteRenderer final : public Component {
  public:
    Sprite sprite;
    Color color;
    bool visible = true;
    int order = 0;  // drawing order: higher draws in front
    bool flipX = false;

    void CopyTo(Component& other) const override {
        auto& o = static_cast<SpriteRenderer&>(other);
        o.sprite = sprite;
        o.color = color;
        o.visible = visible;
        o.order = order;
        o.flipX = flipX;
    }
};

}  // namespace ff
