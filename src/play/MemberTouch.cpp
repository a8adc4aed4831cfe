#include "play/MemberTouch.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldBinder.h"
#include "play/EggBreakController.h"
#include "play/GiggleHop.h"
#include "play/ShadowDrag.h"

namespace ff {

void MemberTouch::Fields(FieldBinder& binder) {
    binder.Bind("hopper", hopper);
}

void MemberTouch::Start() {
    if (!hopper || !hopper->Get<GiggleHop>())
        GetLog().Write("MemberTouch on \"" + Object().Name() +
                       "\" has no GiggleHop to answer with");
}

bool MemberTouch::AnsweredElsewhere() const {
    // An egg still whole breaks at the touch.
    if (auto* egg = Object().Get<EggBreakController>(); egg && !egg->IsBroken()) return true;
    // A member that is picked up, carried, gliding or matched is answered by its drag.
    auto* drag = Object().Get<ShadowDrag>();
    if (!drag || !drag->IsActiveAndEnabled()) return false;
    return drag->CanBePickedUp() || drag->IsHeld() || drag->IsGliding() || drag->IsSnapped();
}

// A drag that took its home while the hopper was in the air would send the
// member back to that height; once the hop is over, the home is taken again.
void MemberTouch::Update() {
    auto* drag = Object().Get<ShadowDrag>();
    auto* hop = hopper ? hopper->Get<GiggleHop>() : nullptr;
    if (!drag || !hop) return;
    const bool started = drag->IsStarted();
    if (started && !dragStarted && hop->Hopping()) homeTakenInHop = true;
    dragStarted = started;
    if (homeTakenInHop && !hop->Hopping()) {
        drag->RetakeHome();
        homeTakenInHop = false;
    }
}

void MemberTouch::OnTouchDown() {
    if (AnsweredElsewhere()) return;
    auto* hop = hopper ? hopper->Get<GiggleHop>() : nullptr;
    if (hop) hop->OnTouchDown();
}

}  // namespace ff
