// Lets the music of a scene that is meant to end in quiet (the lullaby of goodnight) fade away:
// it plays on for a while, then goes down to silence and stops, and no touch brings it back.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"

namespace ff {

class MusicFadeOut final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "MusicFadeOut";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    // Editor fields: seconds the music plays at its own volume, then seconds it fades over.
    float after = 120.0f;
    float seconds = 30.0f;

  private:
    double started = 0.0;
    float fullVolume = 1.0f;
};

}  // namespace ff
