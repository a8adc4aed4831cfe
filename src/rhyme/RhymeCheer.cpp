/*
 * Starts the object's audio source from Start, provided there is one with a clip.
 */
#include "rhyme/RhymeCheer.h"

#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void RhymeCheer::Start() {
    auto* source = Object().Get<AudioSource>();
    if (source && source->clip) source->Play();
}

}  // namespace ff
