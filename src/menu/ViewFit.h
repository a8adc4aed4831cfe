// Fits a group of world objects laid out for a 16:9 view to the screen: the group is
// scaled about the middle of the view's bottom edge, so what touched the sides of the
// wide view touches the sides of a narrow one (a tablet's 4:3) and what stood on the
// bottom still does. With a margin, the group's drawing is also kept that far inside the
// view's top and sides at every shape. A group that fills the whole view (objects coming
// in from above and below) is scaled about the view's centre instead.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class ViewFit final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "ViewFit";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;

    // The width-to-height ratio the group was laid out for.
    float designAspect = 16.0f / 9.0f;
    bool aboutCentre = false;
    // World units kept clear between the group's pictures and the view's top and sides
    // (room for the group's own rocking and zooming); 0 measures nothing.
    float margin = 0.0f;

  private:
    float MarginScale(glm::vec2 pivot, float halfWidth, float top) const;
};

}  // namespace ff
