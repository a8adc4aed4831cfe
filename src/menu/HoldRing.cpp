/*
 * Shows the progress of a hold as a picture sequence on a separate ring object. Start loads the
 * pictures once and hides the ring; Update then asks the touch routing each frame how far the hold
 * on this object has come. The sound plays only on the change from hidden to shown.
 */
#include "menu/HoldRing.h"

#include <algorithm>
#include <string>

#include "platform/media/AssetStore.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/InputRouting.h"
#include "platform/scene/Ui.h"

namespace ff {

void HoldRing::Fields(FieldBinder& binder) {
    binder.Bind("ring", ring);
    binder.Bind("framePrefix", framePrefix);
    binder.Bind("frameCount", frameCount);
    binder.Bind("sound", sound, FieldBinder::Use::Optional);
}

void HoldRing::Start() {
    frames.clear();
    for (int k = 0; k < std::clamp(frameCount, 0, 100); ++k) {
        const std::string number = (k < 10 ? "0" : "") + std::to_string(k);
        frames.push_back(Assets().PictureOrNothing(framePrefix + number));
    }
    if (ring) ring->SetActive(false);
}

void HoldRing::Update() {
    if (!ring) return;
    const float progress = Touches().HoldProgress(Object());
    const bool holding = progress > 0.0f && !frames.empty();
    if (ring->ActiveSelf() != holding) {
        ring->SetActive(holding);
        auto* source = Object().Get<AudioSource>();
        if (holding && source && sound) source->PlayOneShot(sound);
    }
    if (!holding) return;
    const int last = static_cast<int>(frames.size()) - 1;
    // With 24 frames, progress 0.5 picks frame 12; a full 1.0 would give 24, past the end, so it
    // is held at 23.
    const int k = std::min(last, static_cast<int>(progress * static_cast<float>(frames.size())));
    if (auto* image = ring->Get<Image>()) image->sprite = frames[static_cast<std::size_t>(k)];
}

}  // namespace ff
