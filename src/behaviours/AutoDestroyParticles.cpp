#include "behaviours/AutoDestroyParticles.h"

#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Runtime.h"

namespace ff {

void AutoDestroyParticles::Start() {
    thisParticleSystem = Object().Get<ParticleSystem>();
    if (!thisParticleSystem || thisParticleSystem->loop) return;
    StartRoutine("DestroyAfter", DestroyAfter(thisParticleSystem->duration));
}

// A wait and an immediate destroy rather than Runtime::Destroy(object, delay):
// the runtime's pass over delayed destroys adds to the list it walks when one
// comes due, which can read freed memory.
Routine AutoDestroyParticles::DestroyAfter(double seconds) {
    co_await WaitForSeconds{seconds};
    World().Destroy(Object().Ref());
}

}  // namespace ff
