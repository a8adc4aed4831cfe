/*
 * Offers each touch on a fingertip to the egg-break controller, and answers with a tap sound and a
 * wobble when the controller does not take it.
 */
#include "play/FingertipTouch.h"

#include "behaviours/Animations.h"
#include "platform/core/Log.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Tween.h"
#include "play/EggBreakGameController.h"

namespace ff {

void FingertipTouch::Fields(FieldBinder& binder) {
    binder.Bind("game", game);
    binder.Bind("tapClip", tapClip);
    binder.Bind("wobble", wobble);
}

void FingertipTouch::Start() {
    if (!game || !game->Get<EggBreakGameController>())
        GetLog().Write("FingertipTouch on \"" + Object().Name() +
                       "\" finds no EggBreakGameController; its touches only wobble");
}

void FingertipTouch::OnTouchDown() {
    auto* controller = game ? game->Get<EggBreakGameController>() : nullptr;
    // True means this touch answered the call and the egg is bursting, so the tap sound and wobble
    // are left out.
    if (controller && controller->DisplayFamilyMember(Object().shared_from_this())) return;
    Nudge();
}

void FingertipTouch::Nudge() {
    if (auto* source = Object().Get<AudioSource>()) source->PlayOneShot(tapClip);
    // Whatever already moves the fingertip (its reveal, its jump) is answer enough.
    TweenSystem& tweens = Tweens();
    // The sound has already played by now, so quick repeated taps are all heard, but a wobble
    // still running is not started again on top of itself.
    if (tweens.Count(Object()) > 0) return;
    if (auto* animations = Object().Get<Animations>(); animations && !animations->halt) return;
    TweenArgs args;
    args.time = kWobbleSeconds;
    args.local = true;
    tweens.ShakePosition(Object().shared_from_this(), wobble, args);
}

}  // namespace ff
