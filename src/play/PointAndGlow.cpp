/*
 * Moves a hand and a glow onto an object and pulses their scales with endless tweens. Show places
 * them on every call but starts the tweens only when hidden, so it can be called each frame to
 * follow a moving object; Hide stops them and restores the scales.
 */
#include "play/PointAndGlow.h"

#include "platform/scene/Tween.h"

namespace ff {

namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kPressSeconds = 0.45f;
constexpr float kGlowGrowth = 1.25f;
constexpr float kGlowPulseSeconds = 0.6f;
// The glow sits just behind the object, the hand well in front of everything.
constexpr float kGlowBehind = 0.05f;

TweenArgs PingPong(float seconds) {
    TweenArgs args;
    args.time = seconds;
    args.ease = "easeInOutSine";
    args.loop = LoopType::PingPong;
    return args;
}

}  // namespace

PointAndGlow::PointAndGlow(ObjectRef pointer, ObjectRef glow) : pointer(pointer), glow(glow) {
    // Read once, before any pulse: Show and Hide both return the glow to this scale.
    if (this->glow) glowRest = this->glow->LocalScale();
}

void PointAndGlow::Show(TweenSystem& tweens, const ObjectRef& object) {
    if (!object) return;
    Follow(*object);
    if (showing) return;
    showing = true;
    if (pointer) {
        // An older tween left running would fight the new one over the scale.
        tweens.Stop(*pointer);
        pointer->SetLocalScale(glm::vec3(1.0f));
        pointer->SetActive(true);
        tweens.ScaleTo(pointer, glm::vec3(kPressedScale), PingPong(kPressSeconds));
    }
    if (glow) {
        tweens.Stop(*glow);
        glow->SetLocalScale(glowRest);
        glow->SetActive(true);
        tweens.ScaleTo(glow, glowRest * kGlowGrowth, PingPong(kGlowPulseSeconds));
    }
}

void PointAndGlow::Hide(TweenSystem& tweens) {
    if (!showing) return;
    showing = false;
    for (const ObjectRef& part : {pointer, glow}) {
        if (!part) continue;
        tweens.Stop(*part);
        part->SetActive(false);
    }
    // A pulse can stop midway, anywhere from 0.85 to 1 for the hand.
    if (pointer) pointer->SetLocalScale(glm::vec3(1.0f));
    if (glow) glow->SetLocalScale(glowRest);
}

void PointAndGlow::Follow(const SceneObject& object) {
    const glm::vec3 at = object.Position();
    if (pointer) pointer->SetPosition({at.x, at.y, pointer->Position().z});
    // For an object at z -2 the glow sits at -1.95, while the hand keeps its own depth.
    if (glow) glow->SetPosition({at.x, at.y, at.z + kGlowBehind});
}

}  // namespace ff
