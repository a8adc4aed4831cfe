#include "behaviours/AudioObjectScript.h"

#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"

namespace ff {

audioObjectScript::audioObjectScript() {
    DefineOperation("PlayAppreciation", [this] { PlayAppreciation(); });
}

void audioObjectScript::Fields(FieldBinder& binder) {
    binder.Bind("appreciations", appreciations, FieldBinder::Use::Optional);
}

void audioObjectScript::Start() {
    // The player kept from an earlier scene stays in use; this scene's copy would
    // only pile up another survivor with every scene load.
    for (auto& root : GetRuntime().Roots()) {
        if (root.get() == &Object() || !root->keepAcrossLoads || root->Name() != Object().Name())
            continue;
        if (root->Get<audioObjectScript>()) {
            GetRuntime().Destroy(Object().shared_from_this());
            return;
        }
    }
    GetRuntime().KeepAcrossLoads(Object().shared_from_this());
    audioSource = Object().Get<AudioSource>();
}

void audioObjectScript::PlayAppreciation() {
    // A controller may ask before this object's first start step has run.
    if (!audioSource) audioSource = Object().Get<AudioSource>();
    if (!audioSource || appreciations.empty()) return;
    const int pick = GetRandom().Range(0, static_cast<int>(appreciations.size()));
    audioSource->PlayOneShot(appreciations[static_cast<size_t>(pick)]);
}

}  // namespace ff
