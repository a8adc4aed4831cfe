// Help that grows for a child who cannot drag yet, in the matching scenes: 5 s
// without a match while a member waits, a pointing hand shows the drag of one
// member onto its shadow (or presses on an egg still whole, where no member is
// out yet); after two drops of a member that went home from near its shadow, or
// 15 s without a match, a tap glides the member onto its shadow (unless the
// parents switched that off). The hand itself places a member after 30 s
// without a match, whatever the child does, the members that are left after a
// minute with no touch at all, and every member still left two minutes into the
// scene, breaking their eggs first where there are eggs. The scene then ends as
// it always does, so no scene outlasts three minutes.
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
    static constexpr double kPlaceOneAfterNoMatch = 30.0;
    // From this long after the start the rest are placed, and touches no longer
    // stop the hand.
    static constexpr double kPlaceAllAfter = 120.0;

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
    bool Placing() const { return placing != Placement::None; }
    bool TapAssist() const { return tapAssist; }

  private:
    // What the hand is placing: nothing, the rest until a finger comes down, one
    // member whatever the child does, or every member left.
    enum class Placement { None, UntilATouch, One, All };

    std::vector<ShadowDrag*> Members() const;
    std::vector<EggBreakController*> WholeEggs() const;
    ShadowDrag* FirstWaiting(const std::vector<ShadowDrag*>& members) const;
    // A waiting member, or one held by a finger that may never let go.
    ShadowDrag* FirstToPlace(const std::vector<ShadowDrag*>& members) const;
    // What a child can act on now: a waiting member, or an egg where none is out.
    bool AnythingToDo(const std::vector<ShadowDrag*>& members) const;
    Placement PlacementDue(const std::vector<ShadowDrag*>& members) const;
    void StartPlacing(Placement what);
    void NoteTouchesAndMatches(const std::vector<ShadowDrag*>& members, bool anythingToDo);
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
    Placement placing = Placement::None;
    bool somethingBefore = false;
    int lastCount = -1;
    double started = 0.0;
    // The last match, or when something came to be done since none was.
    double sinceMatch = 0.0;
    double lastTouch = 0.0;
};

}  // namespace ff
