// The touch answer of a decorative object or a rhyme's member: it hops in the egg
// scenes and plays its sound. Whatever it is doing, every touch is answered: one
// that cannot hop (in other scenes, or while the object's own tweens run) leaves a
// sparkle where the finger came down, so the object's own motion goes on untouched,
// and a sound still playing goes on instead of starting again.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/ScreenBurst.h"

namespace ff {

class ObjectClickEffects final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "ObjectClickEffects";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void OnTouchDown() override;

    // The burst of a touch that cannot hop.
    TemplateRef sparkle{kTouchSparkleTemplate};

  private:
    bool Hops() const;
};

}  // namespace ff
