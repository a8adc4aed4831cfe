#include "rhyme/RhymeCheer.h"

#include "platform/AudioSource.h"
#include "platform/SceneObject.h"

namespace ff {

void RhymeCheer::Start() {
    auto* source = Object().Get<AudioSource>();
    if (source && source->clip) source->Play();
}

}  // namespace ff
