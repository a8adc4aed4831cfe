// The appreciation player on the object named "AudioObject": it survives scene
// loads, and plays one of its appreciation clips at random over whatever its
// audio source is already playing.
#pragma once

#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/scene/Behaviour.h"

namespace ff {

class AudioSource;

class audioObjectScript final : public Behaviour {
  public:
    audioObjectScript();
    static constexpr const char* kTypeName = "audioObjectScript";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    void PlayAppreciation();

    std::vector<ClipRef> appreciations;

  private:
    AudioSource* audioSource = nullptr;
};

}  // namespace ff
