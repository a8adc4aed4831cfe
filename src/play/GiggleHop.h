// The touch response of the peekaboo scene's toys and babies: a giggle and a
// little hop. A walking baby hops through its rigid body, so it keeps walking;
// anything else hops with a short tween. A touch during a hop only giggles.
#pragma once

#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/scene/Behaviour.h"

namespace ff {

class GiggleHop final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "GiggleHop";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void OnTouchDown() override;

    std::vector<ClipRef> giggles;
    float height = 0.8f;  // world units of a tween hop
    bool Hopping() const { return hopping; }

  private:
    void Giggle();
    Routine TweenHop();
    Routine BodyHop();

    bool hopping = false;
};

}  // namespace ff
