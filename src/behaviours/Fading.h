// A whole-screen fade: a picture drawn over everything on each overlay pass,
// whose opacity moves by fadeSpeed per second towards 0 (the scene fades in) or
// 1 (it fades out).
#pragma once

#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"

namespace ff {

class Fading final : public Behaviour {
  public:
    Fading();
    static constexpr const char* kTypeName = "Fading";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void OnOverlay(std::vector<OverlayDraw>& overlays) override;

    // Sets the direction (-1 fade the overlay out, +1 in) and returns fadeSpeed.
    float BeginFade(int direction);
    void OnLevelEnded();

    Sprite fadeOutTexture;
    float fadeSpeed = 0.8f;  // change of opacity per second

  private:
    int drawDepth = -1000;  // in front of the other overlays
    float alpha = 1.0f;
    int fadeDir = -1;
};

}  // namespace ff
