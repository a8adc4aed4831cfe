// Cleans up a one-shot particle effect: the object is destroyed once its particle
// system's duration has passed; a looping system is left alone.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class ParticleSystem;

class AutoDestroyParticles final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "AutoDestroyParticles";
    const char* TypeName() const override { return kTypeName; }
    void Start() override;

  private:
    Routine DestroyAfter(double seconds);

    ParticleSystem* thisParticleSystem = nullptr;
};

}  // namespace ff
