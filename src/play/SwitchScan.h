// One-switch play in the scene it was put in: a ring goes round the things the child can
// act on (SwitchOffers), moving on at the parents' pace with a soft tick, and each press of
// the switch answers the thing in the ring as a touch there would, a waiting matching member
// gliding onto its shadow as the help places one. After an answer the ring starts again from
// the first offer, so the thing a scene waits for comes round at once.
#pragma once

#include <optional>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"
#include "play/SwitchOffers.h"

namespace ff {

class SwitchScan final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "SwitchScan";
    static constexpr float kTickVolume = 0.35f;
    static constexpr float kGlideSeconds = 1.2f;  // as the help places a member
    const char* TypeName() const override { return kTypeName; }
    void Start() override;
    void Update() override;
    void OnOverlay(std::vector<OverlayDraw>& overlays) override;

    // The thing in the ring now, if any, and how many presses it has answered; read by tests.
    const ObjectRef& Offered() const { return offered; }
    int Answered() const { return answered; }
    // What the ring goes round now, in its order.
    std::vector<SwitchOffer> Offers() const;

  private:
    double StepSeconds() const;
    void MoveOn(const std::vector<SwitchOffer>& offers);
    void Answer(const SwitchOffer& offer);
    void Tick();

    Sprite ring;
    ClipRef tick;
    ObjectRef offered;
    ObjectRef called;  // the last thing the scene asked for, offered first as it came
    double offeredAt = 0.0;
    int answered = 0;
    std::optional<glm::vec2> liftAt;  // where the touch made last frame lifts
};

}  // namespace ff
