#include "behaviours/MusicFadeOut.h"

#include <algorithm>

#include "platform/scene/AudioSource.h"

namespace ff {

void MusicFadeOut::Fields(FieldBinder& binder) {
    binder.Bind("after", after);
    binder.Bind("seconds", seconds);
}

void MusicFadeOut::Start() {
    started = Time();
    if (const auto* source = Object().Get<AudioSource>()) fullVolume = source->volume;
    // A fade of no length is a stop at its moment, not a division by nothing.
    seconds = std::max(seconds, 0.001f);
    after = std::max(after, 0.0f);
}

void MusicFadeOut::Update() {
    auto* source = Object().Get<AudioSource>();
    const double into = Time() - started - after;
    if (!source || into < 0.0) return;
    const float left = std::max(0.0f, 1.0f - static_cast<float>(into / seconds));
    source->SetVolume(fullVolume * left);
    if (left > 0.0f) return;
    source->Stop();
    enabled = false;
}

}  // namespace ff
