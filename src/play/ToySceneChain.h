// Ends a toy scene by loading another toy scene once its play is over: after a
// fixed time, or once a tap-and-pop area has spawned its whole stream and nothing
// the child could still tap is left in view (at the latest a while after the last
// spawn), so the toy box never leaves a child waiting. A child who has not
// touched for a few seconds is shown something to touch: the pointing hand
// presses on a toy in view and follows it.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "play/PointAndGlow.h"

namespace ff {

class ToySceneChain final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "ToySceneChain";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    static constexpr double kShowAfterStill = 5.0;

    // Seconds after the start when the next toy scene loads; 0 for none.
    float seconds = 0.0f;
    // The object carrying the tap-and-pop area (Random) whose stream ends the scene.
    ObjectRef popArea;
    // The longest wait after the last spawn while objects can still be tapped.
    float afterLastSpawn = 10.0f;

    // Whether the tap-and-pop play is over now.
    bool PopPlayOver() const;
    // What the pointing hand presses on now; empty while it is hidden.
    const ObjectRef& Pointed() const { return pointed; }

  private:
    Routine Watch();
    bool TappableInView() const;
    bool InView(const SceneObject& object) const;
    // The pop area's objects a finger would meet, or else the scene's giggling toys.
    std::vector<ObjectRef> Touchables() const;
    void PointWhenStill();

    PointAndGlow help{{}, {}};
    ObjectRef pointed;
    double lastTouch = 0.0;
};

}  // namespace ff
