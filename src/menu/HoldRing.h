// Shows a parent how far the hold on a button has come: a ring drawn round the button
// fills over the hold and goes as soon as the finger lifts or slides off. A soft
// sound as the ring appears tells a child's tap on the button that it was felt.
#pragma once

#include <string>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class HoldRing final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "HoldRing";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    ObjectRef ring;  // an image over the button, hidden while nothing holds it
    // The ring's pictures are framePrefix followed by 00, 01, ...: frame k is (k + 1) / count full.
    std::string framePrefix = "parents/ring_";
    int frameCount = 24;
    ClipRef sound;  // played on the button's audio source as a hold begins; none: silent

  private:
    std::vector<Sprite> frames;
};

}  // namespace ff
