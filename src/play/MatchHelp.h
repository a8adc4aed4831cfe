// Help that grows for a child who cannot drag yet, in the matching scenes: 5 s
// without a match while a member waits, a pointing hand shows the drag of one
// member onto its shadow; after two drops of a member that went home, or 15 s
// without a match, a tap glides the member onto its shadow (unless the parents
// switched that off); with no touch at all for 60 s the hand places the members
// that are left itself, breaking their eggs first where there are eggs. The scene
// then ends as it always does.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class EggBreakController;
class ShadowDrag;

class MatchHelp final : public Behaviour {
  public:
    static constexpr double kShowAfter = 5.0;
    static constexpr double kTapAfter = 15.0;
    static constexpr int kTapAfterDrops = 2;
    static constexpr double kPlaceAfterStill = 60.0;
    // A child who keeps touching but has matched nothing for this long gets the
    // rest placed too, and touches no longer stop the hand.
    static constexpr double kPlaceAfterNoMatch = 120.0;

    static constexpr const char* kTypeName = "MatchHelp";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    // Editor fields: the pointing hand (its origin at the fingertip) and an
    // optional picture under the fingertip showing the member being carried.
    ObjectRef pointer;
    ObjectRef ghost;

    // Read by tests.
    bool Showing() const { return showing; }
    bool Placing() const { return placing; }
    bool TapAssist() const { return tapAssist; }

  private:
    std::vector<ShadowDrag*> Members() const;
    std::vector<EggBreakController*> WholeEggs() const;
    ShadowDrag* FirstWaiting(const std::vector<ShadowDrag*>& members) const;
    void NoteTouchesAndMatches(const std::vector<ShadowDrag*>& members, bool anyWaiting);
    void AllowTaps(const std::vector<ShadowDrag*>& members);
    void StartShowing();
    void StopShowing();
    Routine ShowDrag();
    Routine PlaceTheRest();
    void PointAt(const glm::vec3& world);
    void MovePointer(const glm::vec3& world, float seconds);
    void Dress(const ShadowDrag* member);
    void HidePointer();

    bool tapAssist = true;
    bool showing = false;
    bool placing = false;
    bool placingForGood = false;
    bool waitingBefore = false;
    int lastCount = -1;
    double sinceMatch = 0.0;  // the last match, or when a member came to wait since
    double lastTouch = 0.0;
};

}  // namespace ff
