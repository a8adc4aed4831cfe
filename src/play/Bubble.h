// A soap bubble of the end reward: it floats up with a gentle sway and pops at a
// touch, with a sound and a little burst; one that floats out of the top is gone.
#pragma once

#include "platform/media/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"

namespace ff {

class Bubble final : public Behaviour {
  public:
    static constexpr double kPopLasts = 0.6;

    static constexpr const char* kTypeName = "Bubble";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;
    void OnTouchDown() override;

    bool Popped() const { return popped; }

    // Editor fields.
    ClipRef popClip;
    TemplateRef burst;
    float minSpeed = 0.9f;  // world units per second
    float maxSpeed = 1.6f;
    float sway = 0.35f;  // world units either side

  private:
    void Pop();

    float speed = 1.0f;
    float phase = 0.0f;
    float baseX = 0.0f;
    double born = 0.0;
    bool popped = false;
};

}  // namespace ff
