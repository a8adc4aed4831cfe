/*
 * Moves one opacity by the elapsed time on each overlay pass and queues the picture with it.
 * BeginFade and OnLevelEnded only set the direction that the next pass follows.
 */
#include "behaviours/Fading.h"

#include <algorithm>

#include "platform/scene/FieldBinder.h"

namespace ff {

Fading::Fading() {
    DefineOperation("BeginFade",
                    [this](float direction) { BeginFade(static_cast<int>(direction)); });
    DefineOperation("OnLevelEnded", [this] { OnLevelEnded(); });
}

void Fading::Fields(FieldBinder& binder) {
    binder.Bind("fadeOutTexture", fadeOutTexture);
    binder.Bind("fadeSpeed", fadeSpeed);
}

void Fading::OnOverlay(std::vector<OverlayDraw>& overlays) {
    const auto elapsed = static_cast<float>(DeltaTime());
    // At 0.8 per second a whole fade takes 1.25 s. The clamp holds the opacity at its end, so a
    // later change of direction shows at once.
    alpha = std::clamp(alpha + static_cast<float>(fadeDir) * fadeSpeed * elapsed, 0.0f, 1.0f);
    // Drawn even once transparent, as every pass draws it.
    overlays.push_back({fadeOutTexture.get(), alpha, drawDepth});
}

float Fading::BeginFade(int direction) {
    fadeDir = direction;
    return fadeSpeed;
}

void Fading::OnLevelEnded() {
    fadeDir = 1;
}

}  // namespace ff
