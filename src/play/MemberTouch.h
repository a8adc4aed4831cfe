// The answer of a family member to a touch that its drag does not take: while it
// cannot be picked up (still on its stick, flying, just out of its egg, springing
// home), or in a scene where members are never dragged, it giggles and hops. The
// hop is made by the GiggleHop of `hopper`, an object whose place nothing else
// moves (the member's holder or a parent of its own), so the scene's own moves
// of the member go on untouched.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class MemberTouch final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "MemberTouch";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;
    void OnTouchDown() override;

    // The object that hops; its GiggleHop giggles on its own audio source.
    ObjectRef hopper;

  private:
    // Whether the touch is the drag's or the egg's to answer.
    bool AnsweredElsewhere() const;

    bool dragStarted = false;
    bool homeTakenInHop = false;
};

}  // namespace ff
