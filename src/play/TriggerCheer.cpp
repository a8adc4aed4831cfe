#include "play/TriggerCheer.h"

#include "platform/AudioSource.h"
#include "platform/SceneObject.h"

namespace ff {

void TriggerCheer::Start() {
    if (auto* cheer = Object().Get<AudioSource>()) cheer->Play();
}

}  // namespace ff
