/*
 * Plays the object's own audio source from Start; without one it does nothing.
 */
#include "play/TriggerCheer.h"

#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void TriggerCheer::Start() {
    if (auto* cheer = Object().Get<AudioSource>()) cheer->Play();
}

}  // namespace ff
