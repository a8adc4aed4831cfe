// Ends a toy scene by loading another toy scene once its play is over: after a
// fixed time, or once a tap-and-pop area has spawned its whole stream and nothing
// the child could still tap is left in view (at the latest a while after the last
// spawn), so the toy box never leaves a child waiting.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class ToySceneChain final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "ToySceneChain";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    // Seconds after the start when the next toy scene loads; 0 for none.
    float seconds = 0.0f;
    // The object carrying the tap-and-pop area (Random) whose stream ends the scene.
    ObjectRef popArea;
    // The longest wait after the last spawn while objects can still be tapped.
    float afterLastSpawn = 10.0f;

    // Whether the tap-and-pop play is over now.
    bool PopPlayOver() const;

  private:
    Routine Watch();
    bool TappableInView() const;
};

}  // namespace ff
