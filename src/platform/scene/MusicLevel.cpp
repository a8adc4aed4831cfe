/*
 * Works out targets for a speech gain and a rest gain from the last times reported, and ramps both
 * at each step.
 */
#include "platform/scene/MusicLevel.h"

#include <algorithm>

namespace ff {

namespace {

// Moves `value` toward `target` by at most `rate` * `step` (linear ramps in gain).
float Toward(float value, float target, double rate, double step) {
    const auto most = static_cast<float>(rate * step);
    // Clamped to the target, so a finished ramp stays exactly there and Step reports no change.
    return value < target ? std::min(target, value + most) : std::max(target, value - most);
}

}  // namespace

void MusicLevel::Speaking(double until) {
    // A short voice cannot cut off the dip of a longer one.
    speechUntil = std::max(speechUntil, until);
}

bool MusicLevel::Step(double now, double step) {
    const float before = Gain();
    const bool speaking = now < speechUntil + kDipHold;
    dip = speaking ? Toward(dip, kDip, (1.0 - kDip) / kDipFall, step)
                   : Toward(dip, 1.0f, (1.0 - kDip) / kDipRise, step);
    restTarget = now - lastTouch >= kRestAfter ? 0.0f : 1.0f;
    rest = Toward(rest, restTarget, 1.0 / (restTarget < rest ? kRestFade : kWakeRise), step);
    return Gain() != before;
}

}  // namespace ff
